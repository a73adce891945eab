#pragma once
// The keys a text field and the window care about; the rest arrive as Key::Other with their
// text (if any) through the window's TextInput event.
namespace engine {

enum class Key {
  Other,
  Backspace,
  Delete,
  Enter,
  Escape,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  F1,
  F11
};

struct KeyPress {
  Key key = Key::Other;
  bool repeat = false;  // held down, repeating
  bool shift = false;
  bool control = false;
};

}  // namespace engine
