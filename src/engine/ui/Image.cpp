/*
 * Draws a sprite in its node's box and lets the node take the sprite's size or pivot where the
 * layout gave none. Bind decides which of these to follow, and FollowSprite applies them whenever
 * the sprite changes. Placement finds the rectangle that both Draw and Hides work with.
 */
#include "engine/ui/Image.h"

#include "engine/gfx/Assets.h"

namespace simmer {

SIMMER_ELEMENT(Image, "image");

static bool ParseValue(std::string_view text, Image::Fit& fit) {
  // The words stand in the order of the values of Image::Fit.
  return ParseChoice(text, fit, {"contain", "stretch", "tile"});
}

static bool ParseValue(std::string_view text, FillMode& mode) {
  return ParseChoice(text, mode, {"horizontal", "vertical", "radial"});
}

void Image::Bind(Binder& binder) {
  Graphic::Bind(binder);
  ForEachField(binder, "sprite fillAmount fill fit additive opaque", sprite_, fillAmount, fill, fit, additive,
               opaque);
  const Node& node = GetNode();
  // An axis follows the sprite only if it has neither a size nor anchors that span a width. The
  // pivot follows only if both axes do and the element names no pivot of its own.
  followsWidth_ = node.Size().x == 0 && node.Anchors().Size().x == 0;
  followsHeight_ = node.Size().y == 0 && node.Anchors().Size().y == 0;
  followsPivot_ = followsWidth_ && followsHeight_ && !binder.attributes.element.Find("pivot");
  FollowSprite();
}

void Image::SetSprite(const Sprite* sprite) {
  if (std::exchange(sprite_, sprite) != sprite) FollowSprite();
}

void Image::SetSprite(std::string_view name) { SetSprite(&Sprites().Get(name)); }

void Image::SetNativeSize() {
  // Leaves followsPivot_ alone, so a pivot set in the layout survives.
  followsWidth_ = followsHeight_ = true;
  FollowSprite();
}

void Image::FollowSprite() {
  if (!sprite_) return;
  Node& node = GetNode();
  const Vec2 size = node.Size();
  node.SetSize({followsWidth_ ? sprite_->size.x : size.x, followsHeight_ ? sprite_->size.y : size.y});
  if (followsPivot_) node.SetPivot(sprite_->pivot);
}

// True only when the image surely covers the whole screen rectangle; every doubtful case answers
// false.
bool Image::Hides(const Affine& worldToScreen, Rect screen) const {
  if (!sprite_ || color.a < 1 || additive || fillAmount < 1 || !(opaque || sprite_->name == "white"))
    return false;
  const Rect placement = Placement();
  // A contained sprite that leaves bars in its box does not cover it.
  if (placement != GetNode().LocalRect()) return false;
  const Affine toLocal = (worldToScreen * GetNode().ToWorld()).Inverse();
  // The corners suffice: an affine map keeps the rectangle convex, so with all four inside,
  // everything between them is too.
  for (const Vec2 corner :
       {screen.min, screen.max, Vec2{screen.min.x, screen.max.y}, Vec2{screen.max.x, screen.min.y}}) {
    if (!placement.Contains(toLocal * corner)) return false;
  }
  return true;
}

// Needs a sprite when fit is Contain; both callers check for null first.
Rect Image::Placement() const {
  const Rect box = GetNode().LocalRect();
  if (fit != Fit::Contain || sprite_->IsSliced() || sprite_->name == "white") return box;
  // The smaller ratio wins: a 200x100 sprite in a 100x100 box gets zoom 0.5 and is drawn 100x50,
  // centred.
  const float zoom = std::min(box.Size().x / sprite_->size.x, box.Size().y / sprite_->size.y);
  return Rect::Around(box.Centre(), sprite_->size * zoom);
}

void Image::Draw(const DrawContext& context) {
  if (!sprite_) return;
  const Paint paint{context.color, additive};
  // Tiling comes first and so ignores fillAmount; otherwise an amount of 0 or less draws nothing.
  if (fit == Fit::Tile) {
    context.list.AddTiled(*sprite_, context.toScreen, Placement(), paint);
  } else if (fillAmount >= 1) {
    context.list.AddSprite(*sprite_, context.toScreen, Placement(), paint);
  } else if (fillAmount > 0) {
    context.list.AddFilled(*sprite_, context.toScreen, Placement(), paint, fill, fillAmount);
  }
}

}  // namespace simmer
