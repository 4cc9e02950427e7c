#pragma once

#include <map>
#include <string_view>

#include "engine/gfx/PageCache.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextureSheet.h"

namespace simmer {

class ContentFiles;

/// Every baked sprite by name ("Icons/coin"), and a plain "white" one. Sprites live as long as the library.
class SpriteLibrary {
 public:
  SpriteLibrary(const ContentFiles& files, GraphicsDevice& device);

  const Sprite* Find(std::string_view name) const;
  /// Throws EngineError when there is no such sprite.
  const Sprite& Get(std::string_view name) const;
  /// A sprite for a downloaded picture; null when the bytes are not one.
  const Sprite* FromEncoded(std::string_view bytes);

  PageCache& Pages() { return pages_; }
  /// Room for the font beside the kept pages, so that labels and buttons share their draw calls.
  const TextureSlot& GlyphSlot() const { return glyphSlot_; }

 private:
  void ReadIndex(const std::string& path);
  std::shared_ptr<TexturePage> AddPage(std::string path, int width, int height, bool kept);

  const ContentFiles& files_;
  GraphicsDevice& device_;
  std::shared_ptr<TextureSheet> keptSheet_;
  TextureSlot glyphSlot_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  PageCache pages_;
};

}  // namespace simmer
