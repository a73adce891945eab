/*
 * Keeps the text a player types, shows it through a label and a placeholder, and reports changes
 * and the end of an edit. Input counts only while the field is focused, which OnSelect starts and
 * OnDeselect ends. New text passes through Append, which filters and limits it, and Show then
 * brings the label and placeholder up to date.
 */
#include "engine/ui/input_field.h"

#include "engine/assets/component_registry.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {
bool IsControl(char32_t cp) { return cp < 0x20 || cp == 0x7F; }
}  // namespace

static const RegisterComponent<InputField> kInputFieldComponent{"InputField"};

void InputField::Describe(FieldList<InputField>& fields) {
  // Limit and text may be set in either order: SetText obeys a limit already there, and
  // SetCharacterLimit trims text already there.
  fields.Property("characterLimit", &InputField::SetCharacterLimit)
      .Property("text", &InputField::SetText)
      .Property("readOnly", &InputField::SetReadOnly)
      .Property("interactable", &InputField::SetInteractable)
      .Add("textComponent", &InputField::_textComponent)
      .Add("placeholder", &InputField::_placeholder);
}

// A template sets the references as fields; what their setters do happens once all are bound.
void InputField::Awake() {
  if (Text* label = _textComponent.Get()) label->SetRichText(false);
  Show();
}

// Replaces the text without raising onValueChanged, which is kept for typing and Backspace.
void InputField::SetText(const std::string& text) {
  _text.clear();
  Append(text);
  Show();
}

void InputField::SetCharacterLimit(int limit) {
  _characterLimit = limit < 0 ? 0 : limit;
  // Zero means no limit. The cut falls between code points, not bytes: a limit of 2 on "añb" keeps
  // 3 bytes, since ñ takes two.
  if (_characterLimit > 0 &&
      utf8::CodePointCount(_text) > static_cast<std::size_t>(_characterLimit)) {
    _text.resize(utf8::OffsetOfCodePoint(_text, _characterLimit));
    Show();
  }
}

void InputField::SetReadOnly(bool on) {
  _readOnly = on;
  if (on) EndEdit();
}

void InputField::SetInteractable(bool on) {
  Selectable::SetInteractable(on);
  if (!on) EndEdit();
}

void InputField::SetTextComponent(Text* text) {
  _textComponent = text;
  if (text) text->SetRichText(false);  // what a player typed is shown as typed
  Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  _placeholder = placeholder;
  Show();
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (_readOnly || !IsInteractable()) return;
  runtime().GetService<EventSystem>().SetSelected(this);
}

void InputField::OnSelect() {
  if (_readOnly || !IsInteractable()) return;
  _focused = true;
}

void InputField::OnDeselect() {
  if (!_focused) return;
  // Cleared before the event, so a handler that ends the edit again finds nothing to end and
  // onEndEdit is raised once.
  _focused = false;
  onEndEdit.Raise(_text);
}

void InputField::OnTextInput(std::string_view utf8Text) {
  if (!_focused || _readOnly) return;
  // Input that adds nothing, such as control characters or text past the limit, raises no event.
  if (!Append(utf8Text)) return;
  Show();
  onValueChanged.Raise(_text);
}

void InputField::OnKey(UiKey key) {
  if (!_focused) return;
  switch (key) {
    case UiKey::Backspace:
      if (_readOnly || _text.empty()) return;
      utf8::PopBack(_text);
      Show();
      onValueChanged.Raise(_text);
      return;
    case UiKey::Enter:
      EndEdit();
      return;
  }
}

void InputField::OnDisable() { EndEdit(); }

void InputField::EndEdit() {
  if (!_focused) return;
  EventSystem* events = runtime().FindService<EventSystem>();
  if (events && events->Selected() == this) events->SetSelected(nullptr);  // raises onEndEdit
  // The event system does not call back a field being destroyed: end the edit here.
  if (_focused) OnDeselect();
}

// Control characters, line breaks among them, are skipped without using up the limit. With limit 5
// and "abc" present, "1\n23" adds "12" and drops the 3. Returns whether anything was added.
bool InputField::Append(std::string_view text) {
  std::size_t count = utf8::CodePointCount(_text);
  const std::size_t before = _text.size();
  std::size_t offset = 0;
  char32_t cp;
  while (utf8::Next(text, offset, cp)) {
    if (IsControl(cp)) continue;
    if (_characterLimit > 0 && count >= static_cast<std::size_t>(_characterLimit)) break;
    utf8::Append(_text, cp);
    ++count;
  }
  return _text.size() != before;
}

void InputField::Show() {
  if (Text* label = _textComponent.Get()) label->SetText(_text);
  // The placeholder depends on the text alone, so it stays visible in a focused field until
  // something is typed.
  if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty());
}

}  // namespace engine
