// Leaks the leak checker must not report in this test program: D-Bus, which SDL's video
// opens, keeps a buffer for the life of the process by design.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:_dri.so\n"; }
