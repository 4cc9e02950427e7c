// What the baked pictures cost: their bytes, and the time that a frame spends to decode each page into its
// slot.

#include <ctime>
#include <fstream>
#include <sstream>

#include "bench/Benches.h"
#include "bench/Figure.h"
#include "bench/Process.h"
#include "engine/core/Error.h"
#include "engine/gfx/NullGraphics.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/TexturePage.h"
#include "platform/SdlGraphics.h"

namespace simmer {
namespace {

namespace fs = std::filesystem;

/// The best of a few, since other programs of a busy machine take turns on its caches.
constexpr int kTries = 9;

struct Page {
  std::string name;
  std::string bytes;
  int width = 0;
  int height = 0;
};

std::vector<Page> BakedPages(GraphicsDevice& device) {
  std::vector<Page> pages;
  const fs::path folder = fs::path(Sibling("content")) / "Atlases";
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".webp") continue;
    std::ostringstream bytes;
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    Page page{fs::relative(entry.path(), folder).string(), std::move(bytes).str()};
    const auto bitmap = device.Decode(page.bytes);
    if (!bitmap) throw EngineError("{}: not a picture", page.name);
    page.width = bitmap->width;
    page.height = bitmap->height;
    pages.push_back(std::move(page));
  }
  return pages;
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// Reads the page into a slot `scale` times its size, as the game does when the page first shows.
double LoadMilliseconds(GraphicsDevice& decoder, const Page& page, float scale) {
  NullGraphics sheets;
  double best = std::numeric_limits<double>::max();
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const int width = std::max(1, static_cast<int>(std::lround(page.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(page.height * scale)));
    TexturePage texturePage([&] { return *decoder.Decode(page.bytes); },
                            TextureSlot::Alone(sheets, width, height), std::nullopt, /*halfAtOnce=*/false);
    const double start = ThreadMilliseconds();
    texturePage.Load();
    best = std::min(best, ThreadMilliseconds() - start);
  }
  return best;
}

void MeasureLoading(GraphicsDevice& decoder, const std::vector<Page>& pages, float scale,
                    std::string_view screen) {
  double total = 0, megapixels = 0, slowest = 0;
  std::string slowestName;
  for (const Page& page : pages) {
    const double milliseconds = LoadMilliseconds(decoder, page, scale);
    total += milliseconds;
    megapixels += page.width * page.height / 1e6;
    if (milliseconds > slowest) std::tie(slowest, slowestName) = std::pair(milliseconds, page.name);
  }
  Print({fmt::format("loading a baked page, {}", screen),
         total / megapixels,
         "ms/Mpx",
         {},
         {},
         fmt::format("{:.0f} ms for all {}; the slowest {:.1f} ms ({})", total, pages.size(), slowest,
                     slowestName)});
}

}  // namespace

void MeasurePictures() {
  SdlGraphics decoder(1, 1);
  const std::vector<Page> pages = BakedPages(decoder);
  double bytes = 0, megapixels = 0;
  for (const Page& page : pages) {
    bytes += page.bytes.size();
    megapixels += page.width * page.height / 1e6;
  }
  Print({"baked pictures",
         bytes / 1e6,
         "MB",
         {},
         {},
         fmt::format("{} pages, {:.1f} Mpx, {:.2f} bytes a pixel", pages.size(), megapixels,
                     bytes / megapixels / 1e6)});
  MeasureLoading(decoder, pages, 1, "1080 wide");
  // The density of a screen as wide as the reference canvas.
  MeasureLoading(decoder, pages, 1 / SpriteLibrary::kBakedScale, "shrunk to 750 wide");
}

}  // namespace simmer
