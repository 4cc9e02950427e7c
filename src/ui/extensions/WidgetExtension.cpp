/*
 * Implements the widget short cuts that are too long for the header, and the shortening of large
 * numbers. Most look up a widget on the node and change it; some do nothing when it is absent,
 * while those that go through GetImage add one. Numdispose works on the digits as text, which is
 * why it cuts and never rounds.
 */
#include "ui/extensions/WidgetExtension.h"

#include "engine/ui/LayoutGroup.h"
#include "foundation/IDebug.h"

namespace simmer {

namespace {

constexpr std::string_view kSuffixes[] = {"K",  "M",  "G",  "T",  "P",  "E",  "Z",  "Y",  "B",  "N",  "D",
                                          "KK", "KM", "KG", "KT", "KP", "KE", "KZ", "KY", "KB", "KN", "KD"};
constexpr int kDigitsPerSuffix = 3;

struct RegisteredButtons {
  std::vector<Ref<Button>> list;
};

// A node with neither text nor image gains an image here.
Graphic& TextOrImage(Node& node) {
  if (Text* text = GetText(node)) return *text;
  return GetImage(node);
}

void SwitchButton(Node& node, bool on) {
  if (Button* button = node.TryGet<Button>()) button->SetEnabled(on);
}

}  // namespace

bool IsShowCanvasGroup(const Node& node) {
  const CanvasGroup* group = node.TryGet<CanvasGroup>();
  if (!group) IDebug::Log("该对象没有该物体");
  return group && IsShowCanvasGroup(*group);
}

void BanButton(Node& node) { SwitchButton(node, false); }
void ActiveButton(Node& node) { SwitchButton(node, true); }

bool AddListen(Button& button) {
  // The list lives in the App, so registration is shared by all screens.
  auto& buttons = App::Current().Get<RegisteredButtons>().list;
  if (std::ranges::count(buttons, &button, &Ref<Button>::Get) > 0) return false;
  buttons.push_back(button);
  return true;
}

Text* GetChiText(const Node& node) {
  const std::vector<Text*> texts = GetChisText(node);
  return texts.empty() ? nullptr : texts.front();
}

void SetImage(Image& image, const Sprite* sprite) {
  image.SetSprite(sprite);
  // Must follow SetSprite, since the size comes from the new sprite.
  image.SetNativeSize();
}

void SettingColor(Node& node, float r, float g, float b, float a) { TextOrImage(node).color = {r, g, b, a}; }
void SettingColor_A(Node& node, float a) { TextOrImage(node).color.a = a; }

void SetDefalut(Node& node) {
  node.SetLocalPosition({});
  node.SetRotation(0);
  node.SetScale(1);
}

void Refresh_HorizontalLayoutGroup(Node& node) {
  if (Row* row = node.TryGet<Row>()) Scenes().RequestLayout(*row);
}

std::string Numdispose(std::string_view num) {
  // Text that is not a number counts as 0.
  const std::string plain = Shortest(ParseDouble(num).value_or(0));
  // 1 for a negative number, so that the minus sign is not counted as a digit.
  const int sign = plain.starts_with('-');
  const int whole = static_cast<int>(std::min(plain.find('.'), plain.size()));
  // "-1234" has whole = 5 and sign = 1, so (5 - 1 - 1) / 3 = 1 step and the result is "-1.23K".
  // Taking off 1 keeps at least one digit before the point: "999" gets no step. Beyond the last
  // suffix the head just grows longer.
  const int steps = std::min<int>((whole - sign - 1) / kDigitsPerSuffix, std::size(kSuffixes));
  if (steps == 0) return plain;
  const int head = whole - steps * kDigitsPerSuffix;
  return fmt::format("{}.{}{}", plain.substr(0, head), plain.substr(head, 2), kSuffixes[steps - 1]);
}

}  // namespace simmer
