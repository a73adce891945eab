#pragma once
// Heap allocations made by this program so far (the benchmark program counts every one).
long long AllocationCount();
