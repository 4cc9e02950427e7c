#include "engine/gfx/TexturePage.h"

#include <cstring>

namespace simmer {
namespace {

/// Averages squares of four pixels, two channels to an addition.
Bitmap Halved(const Bitmap& full) {
  constexpr std::uint32_t kEveryOtherByte = 0x00FF00FF;
  constexpr std::uint32_t kRounding = 0x00020002;
  Bitmap half = Bitmap::Filled(full.width / 2, full.height / 2);
  const size_t pitch = static_cast<size_t>(full.width) * Bitmap::kChannels;
  std::uint8_t* target = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* source = &full.pixels[2 * y * pitch];
    for (int x = 0; x < half.width; ++x, source += 2 * Bitmap::kChannels, target += Bitmap::kChannels) {
      std::uint32_t square[4];
      std::memcpy(square, source, sizeof square / 2);
      std::memcpy(square + 2, source + pitch, sizeof square / 2);
      std::uint32_t even = kRounding, odd = kRounding;
      for (const std::uint32_t pixel : square) {
        even += pixel & kEveryOtherByte;
        odd += pixel >> 8 & kEveryOtherByte;
      }
      const std::uint32_t mean = (even / 4 & kEveryOtherByte) | (odd / 4 & kEveryOtherByte) << 8;
      std::memcpy(target, &mean, sizeof mean);
    }
  }
  return half;
}

void Write(const TextureSlot& slot, const Bitmap& bitmap, int x = 0, int y = 0) {
  slot.sheet->Load().Update(slot.x + x, slot.y + y, bitmap);
}

}  // namespace

void TexturePage::Load() {
  if (!IsLoaded()) {
    // A page that is in place already is read again only for its small copy.
    const Pixels pixels = prefetched_.valid() ? prefetched_.get() : Read(WantsHalf());
    if (!loaded_) Write(slot, pixels.full);
    if (pixels.half) Write(*halfSlot, *pixels.half);
    loaded_ = true;
    halfLoaded_ |= pixels.half.has_value();
  }
  for (const Patch& patch : std::exchange(patches_, {})) Write(slot, patch.bitmap, patch.x, patch.y);
}

void TexturePage::Release() {
  slot.sheet->Release();
  if (halfSlot) halfSlot->sheet->Release();
  loaded_ = false;
  halfLoaded_ = false;
}

bool TexturePage::Prefetch() {
  if (IsLoaded()) return true;
  if (!prefetched_.valid()) {
    prefetched_ = std::async(std::launch::async, [this, withHalf = WantsHalf()] { return Read(withHalf); });
  }
  return prefetched_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TexturePage::Pixels TexturePage::Read(bool withHalf) const {
  Pixels pixels{read_()};
  if (withHalf) pixels.half = Halved(pixels.full);
  return pixels;
}

}  // namespace simmer
