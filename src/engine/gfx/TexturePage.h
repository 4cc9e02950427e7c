#pragma once

#include <functional>
#include <future>

#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Sprite.h"

namespace simmer {

/// A texture that is made only when something on it is first shown.
class TexturePage {
 public:
  /// With `lowest` at Half it also gets a copy of half the size, for what is drawn small.
  TexturePage(GraphicsDevice& device, std::function<Bitmap()> read, Detail lowest = Detail::Full)
      : device_(device), read_(std::move(read)), lowest_(lowest) {}

  bool IsLoaded() const { return full_ != nullptr; }
  Texture& Load(Detail detail = Detail::Full);
  /// Frees the textures, and with them all updates. The next Load() reads the pixels again.
  void Release();
  /// Replaces the pixels whose top left corner is at (x, y), at the next Load().
  void Update(int x, int y, Bitmap bitmap) { patches_.push_back({x, y, std::move(bitmap)}); }
  /// Reads the pixels on another thread. True once Load() need not wait for them.
  bool Prefetch();

 private:
  struct Patch {
    int x;
    int y;
    Bitmap bitmap;
  };
  struct Pixels {
    Bitmap full;
    std::optional<Bitmap> half;
  };

  Pixels Read() const;

  GraphicsDevice& device_;
  const std::function<Bitmap()> read_;
  const Detail lowest_;
  std::future<Pixels> prefetched_;
  std::vector<Patch> patches_;
  std::unique_ptr<Texture> full_;
  std::unique_ptr<Texture> half_;
};

}  // namespace simmer
