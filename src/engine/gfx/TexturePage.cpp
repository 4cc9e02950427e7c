#include "engine/gfx/TexturePage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>

#include "engine/core/Log.h"

namespace simmer {
namespace {

/// Averages squares of four pixels, two channels to an addition.
Bitmap Halved(const Bitmap& full) {
  constexpr std::uint32_t kEveryOtherByte = 0x00FF00FF;
  constexpr std::uint32_t kRounding = 0x00020002;
  Bitmap half = Bitmap::Unfilled(full.width / 2, full.height / 2);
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

/// For each pixel of a line `to` long, the first of the pixels of a line `from` long that it covers, and how
/// much it takes of that one and of each that follows. Weights past the line are naught.
class Coverage {
 public:
  Coverage(int from, int to)
      : taps_(static_cast<int>(std::ceil(static_cast<double>(from) / to)) + 1),
        firsts_(to),
        weights_(static_cast<size_t>(to) * taps_) {
    const double step = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
      const double begin = i * step, end = (i + 1) * step;
      firsts_[i] = static_cast<int>(begin);
      for (int j = firsts_[i]; j < end && j < from; ++j)
        weights_[i * taps_ + j - firsts_[i]] =
            static_cast<float>((std::min(end, j + 1.) - std::max(begin, j + 0.)) / step);
    }
  }

  int Taps() const { return taps_; }
  int First(int i) const { return firsts_[i]; }
  const float* Weights(int i) const { return &weights_[static_cast<size_t>(i) * taps_]; }

 private:
  int taps_;
  std::vector<int> firsts_;
  std::vector<float> weights_;
};

/// Mixes the rows that row `y` covers down into `mixed`, a source row long. With a known number of taps, all
/// of them are added in one pass, in the same order as one at a time, so the sums are the same.
template <int kTaps = 0>
void Down(const Coverage& down, int y, const Bitmap& bitmap, std::span<float> mixed) {
  const size_t pitch = static_cast<size_t>(bitmap.width) * Bitmap::kChannels;
  const float* weights = down.Weights(y);
  const auto line = [&](int tap) {
    // A tap past the last row weighs nothing; any row will do for it.
    const int row = std::min(down.First(y) + tap, bitmap.height - 1);
    return &bitmap.pixels[row * pitch];
  };
  if constexpr (kTaps == 0) {
    std::ranges::fill(mixed, 0.f);
    for (int tap = 0; tap < down.Taps(); ++tap) {
      if (weights[tap] == 0) continue;
      const std::uint8_t* source = line(tap);
      for (size_t i = 0; i < pitch; ++i) mixed[i] += weights[tap] * source[i];
    }
  } else {
    std::array<const std::uint8_t*, kTaps> lines;
    for (int tap = 0; tap < kTaps; ++tap) lines[tap] = line(tap);
    for (size_t i = 0; i < pitch; ++i) {
      float total = 0;
      for (int tap = 0; tap < kTaps; ++tap) total += weights[tap] * lines[tap][i];
      mixed[i] = total;
    }
  }
}

/// Mixes a row across, with as many taps for each pixel as the coverage has.
template <int kTaps = 0>
std::uint8_t* Across(const Coverage& across, const float* mixed, int width, std::uint8_t* out) {
  constexpr int kChannels = Bitmap::kChannels;
  const int taps = kTaps ? kTaps : across.Taps();
  for (int x = 0; x < width; ++x) {
    const float* weights = across.Weights(x);
    const float* pixel = mixed + static_cast<size_t>(across.First(x)) * kChannels;
    std::array<float, kChannels> total{};
    for (int tap = 0; tap < taps; ++tap, pixel += kChannels) {
      for (int channel = 0; channel < kChannels; ++channel) total[channel] += weights[tap] * pixel[channel];
    }
    for (const float channel : total) *out++ = static_cast<std::uint8_t>(std::min(channel + 0.5f, 255.f));
  }
  return out;
}

/// Averages the pixels that each new pixel covers, first down and then across. Alpha is premultiplied, so
/// colours do not bleed out of what is clear. The new rows are written over old ones that have been read
/// already, so that no second picture is held while a page loads.
void Shrink(Bitmap& bitmap, int width, int height) {
  constexpr int kChannels = Bitmap::kChannels;
  const Coverage across(bitmap.width, width), down(bitmap.height, height);
  const size_t pitch = static_cast<size_t>(bitmap.width) * kChannels;
  // A source row's worth of rows mixed down, and room for the taps that reach past its end.
  std::vector<float> mixed(pitch + static_cast<size_t>(across.Taps()) * kChannels);
  std::uint8_t* out = bitmap.pixels.data();
  for (int y = 0; y < height; ++y) {
    switch (down.Taps()) {
      case 2: Down<2>(down, y, bitmap, std::span(mixed).first(pitch)); break;
      case 3: Down<3>(down, y, bitmap, std::span(mixed).first(pitch)); break;
      default: Down(down, y, bitmap, std::span(mixed).first(pitch));
    }
    switch (across.Taps()) {
      case 2: out = Across<2>(across, mixed.data(), width, out); break;
      case 3: out = Across<3>(across, mixed.data(), width, out); break;
      default: out = Across(across, mixed.data(), width, out);
    }
  }
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels.resize(static_cast<size_t>(width) * height * kChannels);
}

void Write(const TextureSlot& slot, const Bitmap& bitmap, int x = 0, int y = 0) {
  slot.sheet->Load().Update(slot.x + x, slot.y + y, bitmap);
}

/// The rows of a band of patches, the most that is held at once to send them.
constexpr int kBandRows = 64;
/// Columns between two patches past which they go in bands of their own, so that a band sends little that
/// lies between them.
constexpr int kBandGap = 64;

}  // namespace

void TexturePage::Load() {
  if (!IsLoaded()) {
    // A page that is in place already is read again only for its small copy.
    const Pixels pixels = ReadOrClear(WantsHalf());
    if (!loaded_) {
      Write(slot, pixels.full);
      readWidth_ = pixels.full.width;
      readHeight_ = pixels.full.height;
      depths_.clear();
    }
    if (pixels.half) Write(*halfSlot, *pixels.half);
    loaded_ = true;
    halfLoaded_ |= pixels.half.has_value();
  }
  Apply(std::exchange(patches_, {}));
}

void TexturePage::Apply(std::vector<Patch> patches) {
  if (patches.empty()) return;
  if (depths_.empty()) {
    depths_.assign(slot.width, 0);
    std::fill_n(depths_.begin(), std::clamp(readWidth_, 0, slot.width), readHeight_);
  }
  const auto deepest = [](std::span<const int> columns) {
    return columns.empty() ? 0 : std::ranges::max(columns);
  };
  // Where a patch lies below all that was read and patched before it, what lies between it and its
  // neighbours is undefined and may be sent with it. The rest go alone, after the bands, as they came.
  const std::vector<int> before = depths_;
  struct Piece {
    int band;
    int left;
    int right;
    int top;
    int bottom;
    const Patch* patch;
  };
  std::vector<Piece> pieces;
  std::vector<const Patch*> alone;
  for (const Patch& patch : patches) {
    const int right = patch.x + patch.bitmap.width;
    const int bottom = patch.y + patch.bitmap.height;
    const bool inside = patch.x >= 0 && patch.y >= 0 && right <= slot.width && bottom <= slot.height;
    const int left = std::clamp(patch.x, 0, slot.width);
    const auto columns = std::span(depths_).subspan(left, std::clamp(right, left, slot.width) - left);
    const bool below = inside && deepest(columns) <= patch.y;
    for (int& depth : columns) depth = std::max(depth, bottom);
    if (!below) {
      alone.push_back(&patch);
      continue;
    }
    for (int band = patch.y / kBandRows; band * kBandRows < bottom; ++band) {
      pieces.push_back({band, patch.x, right, std::max(patch.y, band * kBandRows),
                        std::min(bottom, (band + 1) * kBandRows), &patch});
    }
  }
  std::ranges::sort(pieces, {}, [](const Piece& piece) { return std::pair{piece.band, piece.left}; });

  // Each band of rows goes in runs of pieces from left to right, each run in a rectangle that lies below all
  // that came before. Runs may share columns, so each is drawn with every piece of its rows that it covers.
  Bitmap run;
  for (auto rows = pieces.begin(); rows != pieces.end();) {
    const auto rowsEnd =
        std::find_if(rows, pieces.end(), [&](const Piece& piece) { return piece.band != rows->band; });
    for (auto first = rows; first != rowsEnd;) {
      Piece area = *first;
      int under = deepest(std::span(before).subspan(area.left, area.right - area.left));
      auto next = std::next(first);
      for (; next != rowsEnd && next->left <= area.right + kBandGap; ++next) {
        const int right = std::max(area.right, next->right);
        const int top = std::min(area.top, next->top);
        const int deeper =
            std::max(under, deepest(std::span(before).subspan(area.right, right - area.right)));
        if (deeper > top) break;
        area = {area.band, area.left, right, top, std::max(area.bottom, next->bottom), nullptr};
        under = deeper;
      }
      run.width = area.right - area.left;
      run.height = area.bottom - area.top;
      run.pixels.assign(static_cast<std::size_t>(run.width) * run.height * Bitmap::kChannels, 0);
      for (auto piece = rows; piece != rowsEnd; ++piece) {
        const int left = std::max(piece->left, area.left);
        const int right = std::min(piece->right, area.right);
        const Bitmap& from = piece->patch->bitmap;
        for (int y = std::max(piece->top, area.top); left < right && y < std::min(piece->bottom, area.bottom);
             ++y) {
          const std::uint8_t* source =
              &from.pixels[(static_cast<std::size_t>(y - piece->patch->y) * from.width +
                            (left - piece->patch->x)) *
                           Bitmap::kChannels];
          std::memcpy(&run.pixels[(static_cast<std::size_t>(y - area.top) * run.width + (left - area.left)) *
                                  Bitmap::kChannels],
                      source, static_cast<std::size_t>(right - left) * Bitmap::kChannels);
        }
      }
      Write(slot, run, area.left, area.top);
      first = next;
    }
    rows = rowsEnd;
  }
  for (const Patch* patch : alone) Write(slot, patch->bitmap, patch->x, patch->y);
}

void TexturePage::Release() {
  slot.sheet->Release();
  if (halfSlot) halfSlot->sheet->Release();
  loaded_ = false;
  halfLoaded_ = false;
}

void TexturePage::Move(TextureSlot full, std::optional<TextureSlot> half, float scale) {
  // Pixels under way are for the old size.
  Forget();
  slot = std::move(full);
  halfSlot = std::move(half);
  scale_ = scale;
  loaded_ = false;
  halfLoaded_ = false;
}

bool TexturePage::Prefetch(PageReader& reader) {
  if (IsLoaded() || broken_) return true;
  if (!prefetched_) prefetched_ = reader.Ask(Reading(WantsHalf()));
  return prefetched_->IsDone();
}

TexturePage::Pixels TexturePage::ReadOrClear(bool withHalf) {
  if (!broken_) {
    try {
      const auto asked = std::exchange(prefetched_, nullptr);
      return asked ? asked->Take() : Reading(withHalf)();
    } catch (const std::exception& error) {
      Log("{}: the page shows empty", error.what());
      broken_ = true;
    }
  }
  Pixels pixels{Bitmap::Filled(slot.width, slot.height)};
  if (withHalf) pixels.half = Bitmap::Filled(halfSlot->width, halfSlot->height);
  return pixels;
}

// The reading takes what it needs of the page along, so that a page may move, or go, while it is read.
std::function<TexturePage::Pixels()> TexturePage::Reading(bool withHalf) const {
  return [read = read_, width = slot.width, height = slot.height, withHalf] {
    Pixels pixels{read()};
    const bool larger = pixels.full.width > width || pixels.full.height > height;
    if (larger && pixels.full.width >= width && pixels.full.height >= height)
      Shrink(pixels.full, width, height);
    if (withHalf) pixels.half = Halved(pixels.full);
    return pixels;
  };
}

}  // namespace simmer
