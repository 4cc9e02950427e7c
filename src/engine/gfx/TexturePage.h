#pragma once

#include <functional>
#include <future>

#include "engine/gfx/TextureSheet.h"

namespace simmer {

/// Pixels that are read, and put into their slot, only when something of them is first shown.
class TexturePage {
 public:
  /// A second slot gets a copy of half the size, for what is drawn small.
  TexturePage(std::function<Bitmap()> read, TextureSlot slot, std::optional<TextureSlot> halfSlot = {})
      : slot(std::move(slot)), halfSlot(std::move(halfSlot)), read_(std::move(read)) {}

  bool IsLoaded() const { return loaded_; }
  void Load();
  /// Frees its sheets, which it must have to itself. The next Load() reads the pixels again.
  void Release();
  /// Replaces the pixels whose top left corner is at (x, y), at the next Load().
  void Update(int x, int y, Bitmap bitmap) { patches_.push_back({x, y, std::move(bitmap)}); }
  /// Reads the pixels on another thread. True once Load() need not wait for them.
  bool Prefetch();

  const TextureSlot slot;
  const std::optional<TextureSlot> halfSlot;

 private:
  struct Patch {
    int x;
    int y;
    Bitmap bitmap;
  };
  struct Pixels {
    Bitmap full;
    Bitmap half;
  };

  Pixels Read() const;

  const std::function<Bitmap()> read_;
  std::future<Pixels> prefetched_;
  std::vector<Patch> patches_;
  bool loaded_ = false;
};

}  // namespace simmer
