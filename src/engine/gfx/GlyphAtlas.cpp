#include "engine/gfx/GlyphAtlas.h"

#include <cstring>

#include "engine/gfx/Typeface.h"

namespace simmer {
namespace {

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
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return Shown(found->second);
  if (firstMiss && *firstMiss) std::exchange(*firstMiss, nullptr)();

  GlyphPicture picture;
  std::optional<Coverage> coverage;
  if (auto ahead = ahead_.extract(key)) {
    picture = std::move(ahead.mapped());
  } else if (auto before = keptBefore_.extract(key)) {
    picture = Picture(before.mapped());
    coverage = std::move(before.mapped());
  } else {
    picture = typeface.Rasterise(code, raster.size, raster.outline);
  }
  const auto& [bitmap, offset] = picture;
  Glyph glyph;
  if (bitmap.width > 0) {
    const std::optional<Rect> uv = leftOut_ ? std::nullopt : Store(bitmap);
    if (!uv) {
      // The frame is drawn again on a page started anew, which copies the glyph rather than rasterising it:
      // what is kept of this page is kept of the last one then.
      kept_[key] = coverage ? std::move(*coverage) : Keep(picture);
      return {};
    }
    const Vec2 extent{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    glyph = {{(offset + kInset) / em, (offset + extent - kInset) / em}, *uv};
    kept_[key] = coverage ? std::move(*coverage) : Keep(picture);
    ++counts_.stored;
  }
  return Shown(glyphs_[key] = {glyph});
}

GlyphAtlas::Glyph GlyphAtlas::Shown(Placed& placed) {
  if (std::exchange(placed.shownIn, frame_) != frame_) ++shown_;
  return placed.glyph;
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
  coverage.bytes.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (std::size_t i = 0; i < coverage.bytes.size(); ++i)
    coverage.bytes[i] = bitmap.pixels[i * Bitmap::kChannels];
  return coverage;
}

GlyphPicture GlyphAtlas::Picture(const Coverage& coverage) {
  // Every channel of a glyph's pixel holds its coverage.
  Bitmap bitmap = Bitmap::Unfilled(coverage.width, coverage.height);
  constexpr std::uint32_t kEveryChannel = 0x01010101;
  for (std::size_t i = 0; i < coverage.bytes.size(); ++i) {
    const std::uint32_t pixel = coverage.bytes[i] * kEveryChannel;
    std::memcpy(&bitmap.pixels[i * Bitmap::kChannels], &pixel, Bitmap::kChannels);
  }
  return {std::move(bitmap), coverage.offset};
}

std::optional<Rect> GlyphAtlas::Store(const Bitmap& bitmap) {
  auto place = FindPlace(bitmap.width, bitmap.height);
  if (!place) {
    if (mayLeaveOut_) {
      leftOut_ = true;
      return std::nullopt;
    }
    StartPage();
    place = FindPlace(bitmap.width, bitmap.height);
  }
  const auto [left, top] = place.value_or(std::pair{0, 0});
  Take(left, top, bitmap.width, bitmap.height);
  page_->Update(left, top, bitmap);
  const auto uv = [&](float x, float y) {
    return Vec2{x / static_cast<float>(home_.width), y / static_cast<float>(home_.height)};
  };
  return Rect{uv(left + kInset.x, top + bitmap.height - kInset.y),
              uv(left + bitmap.width - kInset.x, top + kInset.y)};
}

std::optional<std::pair<int, int>> GlyphAtlas::FindPlace(int width, int height) const {
  std::optional<std::pair<int, int>> best;
  for (auto start = skyline_.begin(); start != skyline_.end() && start->left + width <= home_.width;
       ++start) {
    int top = 0;
    for (auto span = start; span != skyline_.end() && span->left < start->left + width; ++span)
      top = std::max(top, span->bottom);
    if (top + height <= home_.height && (!best || top < best->second)) best = {start->left, top};
  }
  return best;
}

void GlyphAtlas::Take(int left, int top, int width, int height) {
  const int right = left + width;
  const auto first = std::ranges::lower_bound(skyline_, left, {}, &Span::left);
  const auto past = std::ranges::lower_bound(first, skyline_.end(), right, {}, &Span::left);
  // The skyline goes on from the right edge as it was there.
  const Span resumed{right, std::prev(past)->bottom};
  const bool resumes = right < home_.width && (past == skyline_.end() || past->left != right);
  first->bottom = top + height;
  const auto next = skyline_.erase(std::next(first), past);
  if (resumes) skyline_.insert(next, resumed);
  const auto level = [](const Span& a, const Span& b) { return a.bottom == b.bottom; };
  skyline_.erase(std::ranges::unique(skyline_, level).begin(), skyline_.end());
}

void GlyphAtlas::MakeRoom() {
  if (pageAtHome_.expired()) StartPage();
}

void GlyphAtlas::BeginFrame(bool mayDrawAgain) {
  // Between frames nothing else holds the page at home. Starting it anew then, rather than in the middle of
  // a frame, spares that frame a second page for its rest: half a page is left for the next screen's glyphs.
  // A screen with more new glyphs than that is drawn twice in its first frame, and the page starts anew
  // between the two.
  const bool drawnAgain = std::exchange(leftOut_, false);
  const bool betweenFrames = page_ && page_.use_count() == 1;
  const bool someUnshown = shown_ < glyphs_.size();
  if (drawnAgain || (betweenFrames && someUnshown && UsedHeight() > home_.height / 2)) StartPage();
  mayLeaveOut_ = mayDrawAgain && !drawnAgain;
  ++frame_;
  shown_ = 0;
}

int GlyphAtlas::UsedHeight() const {
  int height = 0;
  for (const Span& span : skyline_) height = std::max(height, span.bottom);
  return height;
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
      homeIsFree ? home_ : TextureSlot::Alone(device_, home_.width, home_.height));
  if (homeIsFree) pageAtHome_ = page_;
  // Its pixels are all patches: loaded now, it spares the frame a thread that reads one clear pixel.
  page_->Load();
  skyline_ = {Span{}};
  glyphs_.clear();
  shown_ = 0;
  ++counts_.pagesStarted;
}

}  // namespace simmer
