/*
 * Drives a text field through simulated taps, typed text and keys, and checks its text, focus and
 * end-of-edit reports. The fixture ties the field to a label and a placeholder, and its end-edit
 * subscription appends the final text to `ended`. The tests compare that list whole, so a missing
 * or doubled report fails. A tap has to give the field focus before typed text reaches it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::testing {
namespace {

class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() {
    Canvas* canvas = MakeCanvas();
    Image* box = MakeImage(canvas, "Name", kField, {500, 100});
    field = box->entity().AddComponent<InputField>();
    label = MakeRect(box, "Label", {250, 50}, {480, 90})->entity().AddComponent<Text>();
    // The texts lie over the box that carries the field, so they are kept out of raycasts and a
    // tap at kField lands on the box.
    label->SetRaycastTarget(false);
    placeholder = MakeRect(box, "Hint", {250, 50}, {480, 90})->entity().AddComponent<Text>();
    placeholder->SetRaycastTarget(false);
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    field->onEndEdit.Subscribe([this](const std::string& text) { ended.push_back(text); });
    MakeImage(canvas, "Elsewhere", kElsewhere, {200, 200});
  }
  // The runtime outlives `ended`; a field still focused at tear-down must not write to it.
  ~InputFieldTest() override {
    // The Ref is checked because one test destroys the field before the fixture is torn down.
    if (InputField* f = field.Get()) f->onEndEdit.Clear();
  }

  static constexpr Vec2 kField{540, 960};
  static constexpr Vec2 kElsewhere{540, 300};
  Ref<InputField> field;
  Text* label = nullptr;
  Text* placeholder = nullptr;
  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ClickFocusesTypingIsLimitedAndEnterEndsTheEdit) {
  field->SetCharacterLimit(5);
  int changes = 0;
  field->onValueChanged.Subscribe([&](const std::string&) { ++changes; });
  events().OnTextInput("lost");  // nothing is focused yet
  Tap(kField);
  ASSERT_TRUE(field->IsFocused());
  EXPECT_EQ(events().Selected(), field.Get());

  events().OnTextInput("Ab\ncd");
  events().OnTextInput(
      "\xC3\xA9"
      "fg");  // é, then two more than the limit allows
  // Five characters but six bytes: the limit counts é once. The newline typed earlier was dropped.
  EXPECT_EQ(field->GetText(), "Abcd\xC3\xA9");
  EXPECT_EQ(label->GetText(), field->GetText());
  EXPECT_FALSE(placeholder->Enabled());
  events().OnKey(UiKey::Backspace);  // removes the whole é
  EXPECT_EQ(field->GetText(), "Abcd");
  // One report for each event that changed the text: two inputs and the backspace.
  EXPECT_EQ(changes, 3);

  events().OnKey(UiKey::Enter);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(events().Selected(), nullptr);
  EXPECT_EQ(ended, (std::vector<std::string>{"Abcd"}));
  events().OnTextInput("x");
  EXPECT_EQ(field->GetText(), "Abcd");

  field->SetText("");
  EXPECT_TRUE(placeholder->Enabled());
}

TEST_F(InputFieldTest, PressingElsewhereTurningOffOrDestroyingTheFieldEndsTheEditOnce) {
  Tap(kField);
  events().OnTextInput("Kim");
  Tap(kElsewhere);
  EXPECT_FALSE(field->IsFocused());
  // The edit has already ended, so this second tap must add nothing to `ended`.
  Tap(kElsewhere);
  EXPECT_EQ(ended, (std::vector<std::string>{"Kim"}));

  // Closing the popup while typing keeps what was typed.
  Tap(kField);
  // Refocusing keeps the text and typing goes on at its end: Kim becomes Kimo.
  events().OnTextInput("o");
  field->entity().SetActive(false);
  EXPECT_EQ(ended, (std::vector<std::string>{"Kim", "Kimo"}));
  EXPECT_EQ(events().Selected(), nullptr);

  // And so does destroying it.
  field->entity().SetActive(true);
  Tap(kField);
  events().OnTextInput("!");
  runtime.Destroy(&field->entity());
  runtime.Tick();
  EXPECT_EQ(ended, (std::vector<std::string>{"Kim", "Kimo", "Kimo!"}));
}

TEST_F(InputFieldTest, ReadOnlyFieldTakesNoFocusAndNoText) {
  field->SetText("Player");
  field->SetReadOnly(true);
  Tap(kField);
  EXPECT_FALSE(field->IsFocused());
  events().OnTextInput("x");
  EXPECT_EQ(field->GetText(), "Player");

  field->SetReadOnly(false);
  Tap(kField);
  ASSERT_TRUE(field->IsFocused());
  field->SetReadOnly(true);  // made read-only while editing: the edit ends
  EXPECT_FALSE(field->IsFocused());
  // The edit is reported though nothing was typed in it; the refused first tap left no entry.
  EXPECT_EQ(ended, (std::vector<std::string>{"Player"}));
}

TEST_F(InputFieldTest, TypedTagsAreShownAsTyped) {
  label->SetRichText(true);
  // Handing the label over turns its rich text off, so it is set again here.
  field->SetTextComponent(label);
  EXPECT_FALSE(label->RichText());
  Tap(kField);
  events().OnTextInput("<b>Ann</b>");
  EXPECT_EQ(label->ShownText(), "<b>Ann</b>");
}

}  // namespace
}  // namespace engine::testing
