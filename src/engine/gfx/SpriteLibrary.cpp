#include "engine/gfx/SpriteLibrary.h"

#include <charconv>

#include "engine/core/ContentFiles.h"
#include "engine/core/Error.h"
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

/// A line of an index holds the name, size, pivot, slice and texture coordinates, between tabs.
std::optional<Sprite> ParseSprite(std::string_view line) {
  Sprite s{.name = std::string(TakeUntil(line, '\t'))};
  for (float* number :
       {&s.size.x, &s.size.y, &s.pivot.x, &s.pivot.y, &s.slice.left, &s.slice.top, &s.slice.right,
        &s.slice.bottom, &s.uv.min.x, &s.uv.min.y, &s.uv.max.x, &s.uv.max.y}) {
    const std::string_view word = TakeUntil(line, '\t');
    if (std::from_chars(word.begin(), word.end(), *number).ec != std::errc{}) return std::nullopt;
  }
  return s;
}

void Premultiply(Bitmap& bitmap) {
  for (size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
    std::uint8_t* pixel = &bitmap.pixels[i];
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel[3] / 255;
  }
}

Sprite WholePicture(GraphicsDevice& device, std::string name, Bitmap bitmap) {
  const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  return {.name = std::move(name),
          .size = size,
          .page = std::make_shared<TexturePage>(device, [bitmap = std::move(bitmap)] { return bitmap; })};
}

}  // namespace

SpriteLibrary::SpriteLibrary(const ContentFiles& files, GraphicsDevice& device)
    : files_(files), device_(device) {
  constexpr int kWhiteSide = 4;
  sprites_["white"] = WholePicture(device, "white", Bitmap::Filled(kWhiteSide, kWhiteSide, 255));
  for (const std::string& path : files.List(kAtlasFolder)) {
    if (path.ends_with(kIndexSuffix)) ReadIndex(path);
  }
}

void SpriteLibrary::ReadIndex(const std::string& path) {
  AddPage(path.substr(0, path.size() - kIndexSuffix.size()) + ".webp");
  const std::string index = files_.Read(path);
  std::string_view rest = index;
  for (int line = 1; !rest.empty(); ++line) {
    auto sprite = ParseSprite(TakeUntil(rest, '\n'));
    if (!sprite) throw EngineError("{}:{}: malformed sprite", path, line);
    sprite->page = pages_.back();
    sprites_.emplace(sprite->name, *sprite);
  }
}

void SpriteLibrary::AddPage(const std::string& path) {
  // Pages are premultiplied when they are baked.
  pages_.push_back(std::make_shared<TexturePage>(device_, [&files = files_, &device = device_, path] {
    auto bitmap = device.Decode(files.Read(path));
    if (!bitmap) throw EngineError("{}: not a picture", path);
    return std::move(*bitmap);
  }));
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
  return &(sprites_[name] = WholePicture(device_, name, std::move(*bitmap)));
}

bool SpriteLibrary::WarmUpStep() {
  const auto waiting = std::ranges::find_if(pages_, [](const auto& page) { return !page->IsLoaded(); });
  if (waiting == pages_.end()) return false;
  if ((*waiting)->Prefetch()) (*waiting)->Load();
  return true;
}

}  // namespace simmer
