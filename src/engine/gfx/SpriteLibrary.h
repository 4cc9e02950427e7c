#pragma once

#include <map>
#include <string_view>

#include "engine/gfx/PageCache.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextureSheet.h"

namespace simmer {

class ContentFiles;

/// Every baked sprite by name ("Icons/coin"), and a plain "white" one. Sprites live as long as the library.
///
/// Pages are baked sharp for a screen 1080 pixels wide. On a smaller one they are shrunk as they load, to the
/// screen's own density: drawn smaller anyway, they would only take memory.
class SpriteLibrary {
 public:
  /// Screen pixels to a reference pixel that the pages are baked for: `PIXELS_PER_UNIT` of the bake.
  static constexpr float kBakedScale = 1.44f;

  /// `screenScale` is the screen's pixels to a reference pixel.
  SpriteLibrary(const ContentFiles& files, GraphicsDevice& device, float screenScale = kBakedScale);

  const Sprite* Find(std::string_view name) const;
  /// Throws EngineError when there is no such sprite.
  const Sprite& Get(std::string_view name) const;
  /// A sprite for a downloaded picture; null when the bytes are not one.
  const Sprite* FromEncoded(std::string_view bytes);

  /// Once the screen has grown so dense that pages would be drawn magnified, moves them to new slots of its
  /// density, where they load again. A screen that shrinks keeps its pages, which still draw alike.
  void FollowScreen(float screenScale);
  /// The size of the pages in memory to their size as baked.
  float PageScale() const { return pageScale_; }

  PageCache& Pages() { return pages_; }
  /// Room for the font beside the kept pages, so that labels and buttons share their draw calls.
  const TextureSlot& GlyphSlot() const { return glyphSlot_; }

 private:
  struct Placed {
    std::shared_ptr<TexturePage> page;
    int width;
    int height;
    bool kept;
  };

  void ReadIndex(const std::string& path);
  std::shared_ptr<TexturePage> AddPage(std::string path, int width, int height, bool kept);
  /// Gives every page, and its copy of half the size, room at the current scale: the kept ones on a new kept
  /// sheet, packed whichever way takes least memory, which holds the glyphs too on the first one.
  void Place(bool withGlyphs);

  const ContentFiles& files_;
  GraphicsDevice& device_;
  std::shared_ptr<TextureSheet> keptSheet_;
  TextureSlot glyphSlot_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  float pageScale_;
  std::vector<Placed> placed_;
  PageCache pages_;
};

}  // namespace simmer
