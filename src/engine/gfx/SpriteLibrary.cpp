#include "engine/gfx/SpriteLibrary.h"

#include <charconv>
#include <numeric>

#include "engine/core/ContentFiles.h"
#include "engine/core/Error.h"
#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/TexturePage.h"

namespace simmer {
namespace {

constexpr std::string_view kAtlasFolder = "Atlases";
constexpr std::string_view kIndexSuffix = ".index";

std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.size(), taken.size() + 1));
  return taken;
}

bool TakeNumbers(std::string_view& line, std::initializer_list<float*> numbers) {
  return std::ranges::all_of(numbers, [&](float* number) {
    const std::string_view word = TakeUntil(line, '\t');
    return std::from_chars(word.begin(), word.end(), *number).ec == std::errc{};
  });
}

/// A sprite's line holds its name, size, pivot, slice, texture coordinates and density, between tabs.
std::optional<Sprite> ParseSprite(std::string_view line) {
  Sprite s{.name = std::string(TakeUntil(line, '\t'))};
  const bool whole = TakeNumbers(
      line, {&s.size.x, &s.size.y, &s.pivot.x, &s.pivot.y, &s.slice.left, &s.slice.top, &s.slice.right,
             &s.slice.bottom, &s.uv.min.x, &s.uv.min.y, &s.uv.max.x, &s.uv.max.y, &s.density});
  return whole ? std::optional(s) : std::nullopt;
}

void Premultiply(Bitmap& bitmap) {
  for (size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
    std::uint8_t* pixel = &bitmap.pixels[i];
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel[3] / 255;
  }
}

Sprite WholePicture(std::string name, Bitmap bitmap, TextureSlot slot) {
  const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  return {.name = std::move(name),
          .size = size,
          .page = std::make_shared<TexturePage>([bitmap = std::move(bitmap)] { return bitmap; },
                                                std::move(slot))};
}

float PageScaleFor(float screenScale) { return std::min(1.f, screenScale / SpriteLibrary::kBakedScale); }

}  // namespace

SpriteLibrary::SpriteLibrary(const ContentFiles& files, GraphicsDevice& device, float screenScale)
    : files_(files), device_(device), pageScale_(PageScaleFor(screenScale)) {
  for (const std::string& path : files.List(kAtlasFolder)) {
    if (path.ends_with(kIndexSuffix)) ReadIndex(path);
  }
  Place(/*withGlyphs=*/true);
}

// A page's line holds its file, its size and whether it is kept. The lines of its sprites follow, indented.
void SpriteLibrary::ReadIndex(const std::string& path) {
  const std::string index = files_.Read(path);
  std::string_view rest = index;
  std::shared_ptr<TexturePage> page;
  for (int number = 1; !rest.empty(); ++number) {
    std::string_view line = TakeUntil(rest, '\n');
    if (const std::string_view file = TakeUntil(line, '\t'); !file.empty()) {
      float width = 0, height = 0;
      if (!TakeNumbers(line, {&width, &height})) throw EngineError("{}:{}: malformed page", path, number);
      page = AddPage(std::string(file), static_cast<int>(width), static_cast<int>(height), line == "kept");
    } else {
      auto sprite = ParseSprite(line);
      if (!sprite || !page) throw EngineError("{}:{}: malformed sprite", path, number);
      sprite->page = page;
      sprites_.emplace(sprite->name, *sprite);
    }
  }
}

// Pages are premultiplied when they are baked.
std::shared_ptr<TexturePage> SpriteLibrary::AddPage(std::string path, int width, int height, bool kept) {
  const auto read = [&files = files_, &device = device_, path = std::move(path)] {
    auto bitmap = device.Decode(files.Read(path));
    if (!bitmap) throw EngineError("{}: not a picture", path);
    return std::move(*bitmap);
  };
  // The small copies of kept pages have their room on the sheet anyway.
  const auto page = std::make_shared<TexturePage>(read, TextureSlot{}, std::nullopt, /*halfAtOnce=*/kept);
  pages_.Add(page, kept);
  placed_.push_back({page, width, height, kept});
  return page;
}

void SpriteLibrary::Place(bool withGlyphs) {
  struct Room {
    size_t page;
    int width;
    int height;
  };
  // Each page's room, then that of its small copy.
  std::vector<Room> rooms;
  for (size_t page = 0; page < placed_.size(); ++page) {
    const int width = std::max(1, static_cast<int>(std::lround(placed_[page].width * pageScale_)));
    const int height = std::max(1, static_cast<int>(std::lround(placed_[page].height * pageScale_)));
    rooms.push_back({page, width, height});
    rooms.push_back({page, std::max(1, width / 2), std::max(1, height / 2)});
  }
  // The kept sheet is as tall as its tallest column: tall pages go first, and short ones even it out.
  std::vector<size_t> order(rooms.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater{}, [&](size_t room) { return rooms[room].height; });
  constexpr int kWhiteSide = 4;
  // Each kept room's slot, then those of the glyphs and of white.
  const auto packKept = [&](SheetPacking packing, std::vector<std::optional<TextureSlot>>& into) {
    auto sheet = std::make_shared<TextureSheet>(device_, packing);
    if (withGlyphs) {
      into.push_back(sheet->Reserve(static_cast<int>(std::lround(GlyphAtlas::kPageWidth * pageScale_)),
                                    static_cast<int>(std::lround(GlyphAtlas::kPageHeight * pageScale_))));
      into.push_back(sheet->Reserve(kWhiteSide, kWhiteSide));
    }
    for (const size_t room : order) {
      if (placed_[rooms[room].page].kept) into[room] = sheet->Reserve(rooms[room].width, rooms[room].height);
    }
    return sheet;
  };
  // Whichever packing takes the kept pages in less memory, at this scale.
  std::vector<std::optional<TextureSlot>> slots;
  for (const SheetPacking packing : {SheetPacking{}, TextureSheet::kFine}) {
    std::vector<std::optional<TextureSlot>> tried(rooms.size());
    const auto sheet = packKept(packing, tried);
    const auto area = [](const TextureSheet& packed) { return packed.Size().x * packed.Size().y; };
    if (slots.empty() || area(*sheet) < area(*keptSheet_)) {
      keptSheet_ = sheet;
      slots = std::move(tried);
    }
  }
  if (withGlyphs) {
    glyphSlot_ = std::move(*slots[rooms.size()]);
    Sprite& white = sprites_["white"] = WholePicture("white", Bitmap::Filled(kWhiteSide, kWhiteSide, 255),
                                                     std::move(*slots[rooms.size() + 1]));
    // Its edges would blend with its neighbours.
    white.uv = {{0.5f, 0.5f}, {0.5f, 0.5f}};
  }
  for (size_t room = 0; room < rooms.size(); ++room) {
    if (!slots[room]) slots[room] = TextureSlot::Alone(device_, rooms[room].width, rooms[room].height);
  }
  for (size_t page = 0; page < placed_.size(); ++page)
    placed_[page].page->Move(std::move(*slots[2 * page]), std::move(slots[2 * page + 1]), pageScale_);
}

void SpriteLibrary::FollowScreen(float screenScale) {
  // Dragging a window's edge changes its size in many small steps.
  constexpr float kGrowth = 1.1f;
  const float wanted = PageScaleFor(screenScale);
  const bool grown = wanted > pageScale_ * kGrowth || (wanted == 1 && pageScale_ < 1);
  if (!grown) return;
  pageScale_ = wanted;
  // The glyphs stay on the old sheet, with the pixels of the kept pages as they were.
  Place(/*withGlyphs=*/false);
}

const Sprite* SpriteLibrary::Find(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : &found->second;
}

const Sprite& SpriteLibrary::Get(std::string_view name) const {
  if (const Sprite* sprite = Find(name)) return *sprite;
  throw EngineError("missing sprite \"{}\"", name);
}

const Sprite* SpriteLibrary::FromEncoded(std::string_view bytes) {
  // Named after its bytes, a picture that is fetched again takes no more memory.
  const std::string name = fmt::format("download/{:x}", std::hash<std::string_view>{}(bytes));
  if (const Sprite* known = Find(name)) return known;
  auto bitmap = device_.Decode(bytes);
  if (!bitmap) return nullptr;
  Premultiply(*bitmap);
  TextureSlot slot = TextureSlot::Alone(device_, bitmap->width, bitmap->height);
  return &(sprites_[name] = WholePicture(name, std::move(*bitmap), std::move(slot)));
}

}  // namespace simmer
