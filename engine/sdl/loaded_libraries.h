#pragma once
// Keeps every shared library loaded so far from being unloaded, for the rest of the process.
//
// The GL driver is unloaded when the last window closes, and the leak checker (at exit) then
// cannot follow the memory the driver still holds: it reports it as leaked from an unknown
// module. Pinned, the driver's allocations stay reachable from its data, as they really are.
// Call it with a window open, so the driver is among the libraries loaded.
namespace engine {

void PinLoadedLibraries();

// PinLoadedLibraries() in a build with AddressSanitizer, nothing otherwise: a released game
// lets its driver go.
void PinLoadedLibrariesForLeakCheck();

}  // namespace engine
