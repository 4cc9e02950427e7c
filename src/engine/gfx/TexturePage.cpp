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

}  // namespace

Texture& TexturePage::Load(Detail detail) {
  if (!full_) {
    const Pixels pixels = prefetched_.valid() ? prefetched_.get() : Read();
    full_ = device_.CreateTexture(pixels.full);
    if (pixels.half) half_ = device_.CreateTexture(*pixels.half);
  }
  for (const Patch& patch : std::exchange(patches_, {})) full_->Update(patch.x, patch.y, patch.bitmap);
  return detail == Detail::Half && half_ ? *half_ : *full_;
}

void TexturePage::Release() {
  full_.reset();
  half_.reset();
}

bool TexturePage::Prefetch() {
  if (full_) return true;
  if (!prefetched_.valid()) prefetched_ = std::async(std::launch::async, [this] { return Read(); });
  return prefetched_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

TexturePage::Pixels TexturePage::Read() const {
  Pixels pixels{read_()};
  if (lowest_ == Detail::Half) pixels.half = Halved(pixels.full);
  return pixels;
}

}  // namespace simmer
