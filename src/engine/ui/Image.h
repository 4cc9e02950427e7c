#pragma once

#include "engine/gfx/DrawList.h"
#include "engine/scene/Graphic.h"

namespace simmer {

/// A sprite, in the interface or in the world. Without a size of its own the node takes the sprite's size and
/// pivot; with one, a sliced sprite stretches and any other keeps its shape inside it.
class Image : public Graphic {
 public:
  enum class Fit { Contain, Stretch, Tile };

  const Sprite* GetSprite() const { return sprite_; }
  /// Null shows nothing.
  void SetSprite(const Sprite* sprite);
  /// A missing sprite is an engine error.
  void SetSprite(std::string_view name);
  /// From now on the node has the size of whatever sprite is shown.
  void SetNativeSize();

  void Bind(Binder& binder) override;
  void Draw(const DrawContext& context) override;
  bool Hides(const Affine& worldToScreen, Rect screen) const override;

  /// How much of the sprite shows, from 0 to 1.
  float fillAmount = 1;
  FillMode fill = FillMode::Horizontal;
  Fit fit = Fit::Contain;
  bool additive = false;
  /// The sprite has no transparent pixel, as "white" has none.
  bool opaque = false;

 private:
  void FollowSprite();
  Rect Placement() const;

  const Sprite* sprite_ = nullptr;
  bool followsWidth_ = true;
  bool followsHeight_ = true;
  bool followsPivot_ = true;
};

}  // namespace simmer
