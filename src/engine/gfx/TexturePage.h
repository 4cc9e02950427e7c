#pragma once

#include <functional>

#include "engine/gfx/PageReader.h"
#include "engine/gfx/TextureSheet.h"

namespace simmer {

/// Pixels that are read, and put into their slot, only when something of them is first shown. Pixels that
/// are read larger than the slot are shrunk to fit it.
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
  /// A page that cannot be read is logged once and shows nothing from then on.
  void Load();
  /// Frees its sheets, which it must have to itself. The next Load() reads the pixels again.
  void Release();
  /// Replaces the pixels whose top left corner is at (x, y), at the next Load(). Outside what was read and
  /// patched, the page's pixels are undefined: patches that lie below all that came before them, as on a
  /// skyline, go to the slot in a few bands, each of a few rows, with whatever lies between them.
  void Update(int x, int y, Bitmap bitmap) { patches_.push_back({x, y, std::move(bitmap)}); }
  /// Asks `reader` for the pixels, which the page holds until Load() or Forget(). True once Load() need not
  /// wait for them.
  bool Prefetch(PageReader& reader);
  /// Lets go of the pixels asked for, read or not: a page that is no longer about to show holds none.
  void Forget() { prefetched_.reset(); }
  /// Whether its pixels are asked for, being read, or read and waiting for Load().
  bool IsReading() const { return prefetched_ != nullptr; }
  /// Whether Load() would find its pixels read, or find that they cannot be.
  bool IsRead() const { return broken_ || (prefetched_ && prefetched_->IsDone()); }
  /// Moves the page to other slots, `scale` times the size of its pixels as they are read. It is read again
  /// at the next Load(), and its old sheets go once nothing else holds them.
  void Move(TextureSlot full, std::optional<TextureSlot> half, float scale);
  /// The size of the pixels in the slot, to their size as they are read.
  float Scale() const { return scale_; }

  /// Changed only by Move().
  TextureSlot slot;
  std::optional<TextureSlot> halfSlot;

 private:
  struct Patch {
    int x;
    int y;
    Bitmap bitmap;
  };
  using Pixels = PagePixels;

  bool WantsHalf() const { return halfSlot && halfWanted_; }
  /// What reads the pixels, at the page's present size, on any thread.
  std::function<Pixels()> Reading(bool withHalf) const;
  /// The pixels, read or waited for, or clear ones when they cannot be read.
  Pixels ReadOrClear(bool withHalf);
  void Apply(std::vector<Patch> patches);

  const std::function<Bitmap()> read_;
  std::shared_ptr<PageReader::Read> prefetched_;
  std::vector<Patch> patches_;
  /// The size of what was read into the slot, and how far down each of the slot's columns holds pixels that
  /// were read or patched: below that they are undefined. Counted only once a patch comes.
  int readWidth_ = 0;
  int readHeight_ = 0;
  std::vector<int> depths_;
  bool loaded_ = false;
  bool halfLoaded_ = false;
  bool halfWanted_;
  /// Its pixels could not be read.
  bool broken_ = false;
  float scale_ = 1;
};

}  // namespace simmer
