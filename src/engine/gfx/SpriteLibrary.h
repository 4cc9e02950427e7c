#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/gfx/Sprite.h"

namespace simmer {

class ContentFiles;
class GraphicsDevice;

/// Every baked sprite by name ("Icons/coin"), and a plain "white" one. Sprites live as long as the library.
class SpriteLibrary {
 public:
  SpriteLibrary(const ContentFiles& files, GraphicsDevice& device);

  const Sprite* Find(std::string_view name) const;
  /// Throws EngineError when there is no such sprite.
  const Sprite& Get(std::string_view name) const;
  /// A sprite for a downloaded picture; null when the bytes are not one.
  const Sprite* FromEncoded(std::string_view bytes);

  /// Moves the loading of pages on, ahead of their first use, without blocking. False when all are loaded.
  bool WarmUpStep();

 private:
  void ReadIndex(const std::string& path);
  void AddPage(const std::string& path);

  const ContentFiles& files_;
  GraphicsDevice& device_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  std::vector<std::shared_ptr<TexturePage>> pages_;
};

}  // namespace simmer
