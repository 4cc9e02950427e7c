/*
 * Turns typed text, unfinished compositions and key presses into one string while the field is
 * being edited. Changes to the text go through SetText, which redraws the label before it tells
 * the listeners. OnTap opens an edit and EndEdit closes it; outside that span typed text is
 * ignored.
 */
#include "engine/ui/InputField.h"

#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"

namespace simmer {
namespace {

// In UTF-8 only continuation bytes look like 10xxxxxx, so counting the others counts code points.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

SIMMER_ELEMENT(InputField, "input");

void InputField::Bind(Binder& binder) {
  Control::Bind(binder);
  ForEachField(binder, "Text Placeholder characterLimit", label_, placeholder_, characterLimit_);
}

void InputField::Awake() {
  Control::Awake();
  Input().OnText.Subscribe(*this, [this](const std::string& typed) { Append(typed); });
  Input().OnComposition.Subscribe(*this, [this](const std::string& unfinished) {
    composition_ = editing_ ? unfinished : "";
    ShowText();
  });
  ShowText();
}

void InputField::SetText(std::string text) {
  const bool changed = std::exchange(text_, text) != text;
  ShowText();
  if (changed) onValueChanged(text);
}

void InputField::OnTap() {
  editing_ = true;
  const Canvas* canvas = GetNode().InAncestors<Canvas>();
  Input().textField = canvas ? canvas->camera->WorldToScreen().Bounds(GetNode().WorldRect()) : Rect{};
  ShowText();
}

void InputField::Update() {
  if (!editing_) return;
  if (Input().KeyPressed(Key::Backspace) && composition_.empty()) EraseLast();
  if (Input().KeyPressed(Key::Enter) || (Input().Pressed() && !Input().Released())) EndEdit();
}

void InputField::Append(const std::string& typed) {
  if (!editing_) return;
  composition_.clear();
  const std::string longer = text_ + typed;
  // Input that would pass the limit is dropped whole; setting the old text still redraws it
  // without the cleared composition.
  SetText(std::ranges::count_if(longer, StartsCharacter) <= characterLimit_ ? longer : text_);
}

void InputField::EraseLast() {
  const auto last = std::find_if(text_.rbegin(), text_.rend(), StartsCharacter);
  // The scan runs back to the last lead byte: "aé" is 61 C3 A9, so C3 A9 goes and "a" stays.
  if (last != text_.rend()) SetText(std::string(text_.begin(), last.base() - 1));
}

void InputField::EndEdit() {
  // OnDisable also comes here when nothing is being edited; the exchange limits onEndEdit to one
  // call per edit.
  if (!std::exchange(editing_, false)) return;
  composition_.clear();
  Input().textField.reset();
  ShowText();
  onEndEdit(text_);
}

void InputField::ShowText() const {
  label_->SetPlainText(text_ + composition_ + (editing_ ? "|" : ""));
  if (placeholder_) placeholder_->SetActive(text_.empty() && !editing_);
}

}  // namespace simmer
