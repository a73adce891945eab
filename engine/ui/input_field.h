#pragma once
// A one-line text entry (the player's name). A click focuses it unless it is read-only or not
// interactable; while focused it takes text from the platform through the event system.
// Enter, a press elsewhere, or the field being turned off ends the edit and raises onEndEdit
// with the text, so what the player typed is never lost. Control characters are dropped; the
// character limit counts code points (0: no limit). The text it shows is never parsed for tags.
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

template <class T>
class FieldList;  // engine/assets/field_list.h

class InputField final : public Selectable,
                         public PointerClickHandler,
                         public SelectHandler,
                         public TextEntryHandler {
 public:
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onValueChanged;  // edits by the player only

  const std::string& GetText() const { return _text; }
  // Sets the text as a program would (limit and single line applied, no event).
  void SetText(const std::string& text);
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);
  bool ReadOnly() const { return _readOnly; }
  void SetReadOnly(bool on);
  void SetInteractable(bool on) override;
  bool IsFocused() const { return _focused; }

  // The label that shows the text, and the graphic shown while the text is empty.
  Text* TextComponent() const { return _textComponent.Get(); }
  void SetTextComponent(Text* text);
  Graphic* Placeholder() const { return _placeholder.Get(); }
  void SetPlaceholder(Graphic* placeholder);

  // The designer fields: "text", "characterLimit", "readOnly", "interactable", and the
  // "textComponent" and "placeholder" it shows the text by.
  static void Describe(FieldList<InputField>& fields);

  void OnPointerClick(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(std::string_view utf8Text) override;
  void OnKey(UiKey key) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  // Appends what fits of `text`; true when anything was added.
  bool Append(std::string_view text);
  void EndEdit();
  void Show();

  std::string _text;
  int _characterLimit = 0;
  bool _readOnly = false;
  bool _focused = false;
  Ref<Text> _textComponent;
  Ref<Graphic> _placeholder;
};

}  // namespace engine
