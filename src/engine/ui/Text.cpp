/*
 * Lays out text at its full font size and keeps a zoom that makes it fit the node. Bind, Show and
 * SetStyle lead to Layout, which stores the glyph layout and the zoom and sizes the node. Draw
 * reuses both, so a change to the text or style has to pass through Layout to be seen.
 */
#include "engine/ui/Text.h"

#include "engine/gfx/Assets.h"

namespace simmer {
namespace {

constexpr Color kMutedOutline = Color::Hex(0x867869);
constexpr float kUnbounded = 1e9f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestZoom = 0.4f;

/// XML turns a line end inside an attribute into a blank, so content writes it as \n.
std::string WithLineEnds(std::string text) {
  for (size_t at; (at = text.find("\\n")) != text.npos;) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

SIMMER_ELEMENT(Text, "text");

static bool ParseValue(std::string_view text, HAlign& align) {
  return ParseChoice(text, align, {"left", "center", "right"});
}

static bool ParseValue(std::string_view text, VAlign& align) {
  return ParseChoice(text, align, {"top", "middle", "bottom"});
}

void Text::Bind(Binder& binder) {
  Graphic::Bind(binder);
  ForEachField(binder, "text wrap maxWidth", text_, wraps_, maxWidth_);
  ForEachField(binder, "font bottomColor outline outlineColor shadow align valign lineSpacing rich",
               style_.size, style_.bottomColor, style_.outline, style_.outlineColor, style_.shadow,
               style_.align, style_.valign, style_.lineSpacing, style_.rich);
  text_ = WithLineEnds(std::move(text_));
  // A missing glyph stops the loading of the element; texts set later do not pass this check.
  for (const RichCharacter& character : ParseRichText(text_)) {
    if (character.code == '\n' || GameFont().HasGlyph(character.code)) continue;
    binder.attributes.element.Fail(fmt::format("the font lacks U+{:04X}", static_cast<int>(character.code)));
  }

  Node& node = GetNode();
  hugsWidth_ = node.Size().x == 0 && node.Anchors().Size().x == 0;
  hugsHeight_ = node.Size().y == 0 && node.Anchors().Size().y == 0;
  // A text that hugs grows away from the side it is aligned to.
  if (!binder.attributes.element.Find("pivot")) {
    // With the choices numbered from 0, left, center and right give 0, 0.5 and 1. The vertical one
    // is flipped, because top is 0 there but a pivot counts from the bottom.
    node.SetPivot({hugsWidth_ ? static_cast<float>(style_.align) / 2 : 0.5f,
                   hugsHeight_ ? 1 - static_cast<float>(style_.valign) / 2 : 0.5f});
  }
  Layout();
}

void Text::SetText(std::string text) { Show(std::move(text), false); }
void Text::SetPlainText(std::string text) { Show(std::move(text), true); }

void Text::Show(std::string text, bool plain) {
  // The flag counts as a change too, since the same string with tags looks different when plain.
  if (text == text_ && plain == plain_) return;
  text_ = std::move(text);
  plain_ = plain;
  Layout();
}

void Text::SetStyle(const TextStyle& style) {
  if (std::exchange(style_, style) != style) Layout();
}

Vec2 Text::Room() const {
  const Vec2 size = GetNode().Size();
  // A hugged height never limits the text, and a hugged width does so only through maxWidth.
  return {hugsWidth_ ? (maxWidth_ > 0 ? maxWidth_ : kUnbounded) : size.x, hugsHeight_ ? kUnbounded : size.y};
}

void Text::Layout() {
  TextStyle style = style_;
  style.rich &= !plain_;
  const Vec2 room = Room();
  const bool wraps = wraps_ && !hugsWidth_;
  // The leading above the first line and below the last may stick out.
  const float leading = style.size * (style.lineSpacing - 1);
  // Shrunken text has room for more on a line, so each pass wraps again: a width of 200 at zoom
  // 0.94 is laid out as about 213. The limit is tested after the layout, so the loop gives up at
  // the first zoom below 0.4, about 0.395, even if the text is still too high.
  for (zoom_ = 1;; zoom_ *= kShrinkStep) {
    layout_ = GameFont().Layout(text_, style, wraps ? room.x / zoom_ : 0);
    if (!wraps || (layout_.size.y - leading) * zoom_ <= room.y || zoom_ < kSmallestZoom) break;
  }
  // An unwrapped text shrinks by the exact ratio and with no lower limit: 300 in a room of 240
  // gives 0.8.
  if (!wraps && layout_.size.x > room.x) zoom_ = room.x / layout_.size.x;
  const Vec2 shown = layout_.size * zoom_;
  GetNode().SetSize({hugsWidth_ ? shown.x : room.x, hugsHeight_ ? shown.y : room.y});
}

void Text::Draw(const DrawContext& context) {
  TextStyle style = style_;
  // The fill goes in opaque; Draw receives the transparency separately, from context.color.a.
  style.color = color.WithAlpha(1);
  if (muted) style.outlineColor = kMutedOutline;
  const Rect box = GetNode().LocalRect();
  // The transform scales by the zoom, so the box is divided by it: 200 wide at 0.5 is passed as
  // 400.
  GameFont().Draw(context.list, layout_, style, context.toScreen * Affine::Of({}, 0, {zoom_, zoom_}),
                  {box.min / zoom_, box.max / zoom_}, Color{}.WithAlpha(context.color.a),
                  GetNode().Settling());
}

}  // namespace simmer
