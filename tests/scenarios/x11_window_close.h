#pragma once
// Closes another process's window the way a window manager does when its close button is
// pressed: a WM_DELETE_WINDOW message from the X server, so the program's own close handling
// runs. The window is found on the display DISPLAY names by the process id its toolkit put on
// it (_NET_WM_PID).
#include <sys/types.h>

#include <string>

namespace vantaro::testing {

// True when the message was sent to a window of `pid`; otherwise `why` says what went wrong.
bool CloseWindowOfProcess(pid_t pid, std::string& why);

}  // namespace vantaro::testing
