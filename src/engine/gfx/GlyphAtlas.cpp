#include "engine/gfx/GlyphAtlas.h"

#include <cstring>

#include "engine/gfx/Typeface.h"

namespace simmer {
namespace {

constexpr int kShelfStep = 8;
/// Larger glyphs are magnified from this size, so that any glyph fits a page many times over.
constexpr float kLargestSize = 256;
constexpr float kStepsPerPixel = 4;
/// A glyph is drawn up to the middle of its clear border, so filtering stays inside it and the page around it
/// needs no clearing.
constexpr Vec2 kInset{0.5f, 0.5f};

std::uint64_t Steps(float pixels) { return std::lround(pixels * kStepsPerPixel); }

}  // namespace

GlyphAtlas::Key GlyphAtlas::KeyOf(char32_t code, float size, float outline) {
  const float shrink = std::min(1.f, kLargestSize / size);
  const std::uint64_t sizeSteps = Steps(size * shrink);
  const std::uint64_t outlineSteps = Steps(std::clamp(outline, 0.f, size) * shrink);
  return {outlineSteps << 48 | sizeSteps << 32 | code,
          {code, sizeSteps / kStepsPerPixel, outlineSteps / kStepsPerPixel},
          size * shrink};
}

GlyphAtlas::Glyph GlyphAtlas::Find(Typeface& typeface, char32_t code, float size, float outline,
                                   std::function<void()>* firstMiss) {
  if (!(size >= 1)) return {};
  MakeRoom();
  const auto [key, raster, em] = KeyOf(code, size, outline);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  if (firstMiss && *firstMiss) std::exchange(*firstMiss, nullptr)();

  GlyphPicture picture;
  if (auto ahead = ahead_.extract(key)) {
    picture = std::move(ahead.mapped());
  } else if (auto before = keptBefore_.extract(key)) {
    picture = Picture(before.mapped());
  } else {
    picture = typeface.Rasterise(code, raster.size, raster.outline);
  }
  const auto& [bitmap, offset] = picture;
  Glyph glyph;
  if (bitmap.width > 0) {
    const Vec2 extent{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    glyph = {{(offset + kInset) / em, (offset + extent - kInset) / em}, Store(bitmap)};
    kept_[key] = Keep(picture);
  }
  return glyphs_[key] = glyph;
}

void GlyphAtlas::RasteriseAhead(Typeface& typeface, GlyphWorkers& workers,
                                std::span<const GlyphOrder> glyphs) {
  MakeRoom();
  ahead_.clear();
  std::vector<std::uint64_t> ids;
  std::vector<GlyphOrder> missing;
  for (const GlyphOrder& glyph : glyphs) {
    if (!(glyph.size >= 1)) continue;
    const auto [id, raster, em] = KeyOf(glyph.code, glyph.size, glyph.outline);
    if (glyphs_.contains(id) || keptBefore_.contains(id) || !ahead_.try_emplace(id).second) continue;
    ids.push_back(id);
    missing.push_back(raster);
  }
  std::vector<GlyphPicture> pictures = workers.Rasterise(typeface, missing);
  for (std::size_t i = 0; i < ids.size(); ++i) ahead_[ids[i]] = std::move(pictures[i]);
}

GlyphAtlas::Coverage GlyphAtlas::Keep(const GlyphPicture& picture) {
  const Bitmap& bitmap = picture.bitmap;
  Coverage coverage{bitmap.width, bitmap.height, picture.offset};
  coverage.bytes.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (std::size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
    coverage.bytes.push_back(bitmap.pixels[i]);
  }
  return coverage;
}

GlyphPicture GlyphAtlas::Picture(const Coverage& coverage) {
  // Every channel of a glyph's pixel holds its coverage.
  Bitmap bitmap = Bitmap::Filled(coverage.width, coverage.height);
  for (std::size_t i = 0; i < coverage.bytes.size(); ++i) {
    std::memset(&bitmap.pixels[i * Bitmap::kChannels], coverage.bytes[i], Bitmap::kChannels);
  }
  return {std::move(bitmap), coverage.offset};
}

Rect GlyphAtlas::Store(const Bitmap& bitmap) {
  Shelf& shelf = ShelfFor(bitmap);
  const int left = std::exchange(shelf.used, shelf.used + bitmap.width);
  page_->Update(left, shelf.top, bitmap);
  const auto uv = [](float x, float y) { return Vec2{x / kPageWidth, y / kPageHeight}; };
  return {uv(left + kInset.x, shelf.top + bitmap.height - kInset.y),
          uv(left + bitmap.width - kInset.x, shelf.top + kInset.y)};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(const Bitmap& bitmap) {
  const int height = (bitmap.height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + bitmap.width <= kPageWidth) return shelf;
  }
  if (UsedHeight() + height > kPageHeight) StartPage();
  shelves_.push_back({UsedHeight(), height});
  return shelves_.back();
}

void GlyphAtlas::MakeRoom() {
  // Between frames nothing else holds the page at home. One that is mostly full starts anew then, rather
  // than in the middle of a frame, whose rest would need a page of its own.
  const bool betweenFrames = page_.use_count() == 1;
  if (pageAtHome_.expired() || (betweenFrames && UsedHeight() > kPageHeight * 2 / 3)) StartPage();
}

int GlyphAtlas::UsedHeight() const {
  return shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
}

void GlyphAtlas::StartPage() {
  // A page that stood in for the one at home for a frame adds its glyphs to those of the page before it.
  if (page_ && pageAtHome_.lock() != page_) {
    keptBefore_.merge(kept_);
  } else {
    keptBefore_ = std::move(kept_);
  }
  kept_.clear();
  // A draw list that still shows the old page keeps it alive.
  page_.reset();
  const bool homeIsFree = pageAtHome_.expired();
  page_ = std::make_shared<TexturePage>(
      [] { return Bitmap::Filled(1, 1); },
      homeIsFree ? home_ : TextureSlot::Alone(device_, kPageWidth, kPageHeight));
  if (homeIsFree) pageAtHome_ = page_;
  shelves_.clear();
  glyphs_.clear();
}

}  // namespace simmer
