/*
 * Asks another process to close its window by sending that window a client message over a fresh X
 * connection. The search walks the window tree depth first from the root and stops at the first
 * window that carries the wanted pid and also announces WM_DELETE_WINDOW. A failed step ends in
 * false with its reason in `why`, and the smart pointer closes the connection on each of these
 * paths.
 */
#include "tests/scenarios/x11_window_close.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <optional>

namespace vantaro::testing {
namespace {

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

std::optional<long> PidOf(Display* display, Window window, Atom pidAtom) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length of 1 reads a single 32-bit unit, enough for a pid. A window without the property
  // still gives Success, with type None, so the check after this call is what turns it away.
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) != Success) {
    return std::nullopt;
  }
  std::optional<long> pid;
  if (data && type == XA_CARDINAL && format == 32 && count == 1) {
    pid = *reinterpret_cast<long*>(data);  // format 32 comes as longs
  }
  if (data) XFree(data);
  return pid;
}

bool TakesDeleteMessages(Display* display, Window window, Atom deleteAtom) {
  Atom* protocols = nullptr;
  int count = 0;
  if (!XGetWMProtocols(display, window, &protocols, &count)) return false;
  bool takes = false;
  for (int i = 0; i < count; ++i) takes = takes || protocols[i] == deleteAtom;
  XFree(protocols);
  return takes;
}

// The first window below `parent` (itself included) that belongs to `pid` and takes the
// message; None when there is none.
Window FindWindow(Display* display, Window parent, pid_t pid, Atom pidAtom, Atom deleteAtom) {
  const std::optional<long> owner = PidOf(display, parent, pidAtom);
  // A window with the right pid but without the protocol is passed over, and its children are
  // still searched.
  if (owner && *owner == pid && TakesDeleteMessages(display, parent, deleteAtom)) return parent;
  Window root = None, up = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return None;
  Window found = None;
  for (unsigned int i = 0; i < count && found == None; ++i) {
    found = FindWindow(display, children[i], pid, pidAtom, deleteAtom);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

bool CloseWindowOfProcess(pid_t pid, std::string& why) {
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display) {
    why = "cannot connect to the X display";
    return false;
  }
  const Atom pidAtom = XInternAtom(display.get(), "_NET_WM_PID", False);
  const Atom protocolsAtom = XInternAtom(display.get(), "WM_PROTOCOLS", False);
  const Atom deleteAtom = XInternAtom(display.get(), "WM_DELETE_WINDOW", False);
  const Window window =
      FindWindow(display.get(), DefaultRootWindow(display.get()), pid, pidAtom, deleteAtom);
  if (window == None) {
    why = "no window of process " + std::to_string(pid) + " takes WM_DELETE_WINDOW";
    return false;
  }
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window;
  // The message type is WM_PROTOCOLS; the protocol meant goes in the first data long and a
  // timestamp in the second.
  message.xclient.message_type = protocolsAtom;
  message.xclient.format = 32;
  message.xclient.data.l[0] = static_cast<long>(deleteAtom);
  message.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window.
  if (!XSendEvent(display.get(), window, False, NoEventMask, &message)) {
    why = "the X server refused the message";
    return false;
  }
  // XSendEvent only queues the request; this waits until the server has processed it.
  XSync(display.get(), False);
  return true;
}

}  // namespace vantaro::testing
