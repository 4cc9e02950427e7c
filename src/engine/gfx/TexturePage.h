#pragma once

#include <functional>
#include <future>

#include "engine/gfx/TextureSheet.h"

namespace simmer {

/// Pixels that are read, and put into their slot, only when something of them is first shown.
class TexturePage {
 public:
  /// A second slot gets a copy of half the size, for what is drawn small. Unless `halfAtOnce`, the copy is
  /// made only once something is drawn from it: at many screen sizes nothing on the page is ever drawn that
  /// small.
  TexturePage(std::function<Bitmap()> read, TextureSlot slot, std::optional<TextureSlot> halfSlot = {},
              bool halfAtOnce = true)
      : slot(std::move(slot)),
        halfSlot(std::move(halfSlot)),
        read_(std::move(read)),
        halfWanted_(halfAtOnce) {}

  bool IsLoaded() const { return loaded_ && (halfLoaded_ || !WantsHalf()); }
  /// Told of each of its slots, by reference, that a frame draws from.
  void Want(const TextureSlot& drawn) { halfWanted_ |= halfSlot && &drawn == &*halfSlot; }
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
    std::optional<Bitmap> half;
  };

  bool WantsHalf() const { return halfSlot && halfWanted_; }
  Pixels Read(bool withHalf) const;

  const std::function<Bitmap()> read_;
  std::future<Pixels> prefetched_;
  std::vector<Patch> patches_;
  bool loaded_ = false;
  bool halfLoaded_ = false;
  bool halfWanted_;
};

}  // namespace simmer
