/*
 * Writes an index of kept pages to a temporary folder, builds a SpriteLibrary from it at two
 * screen scales and checks that the sheet they share with the glyphs wastes little room. No
 * picture files are written: sizes in the index are enough to place the pages.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentFiles.h"
#include "engine/gfx/NullGraphics.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/gfx/TexturePage.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

/// The sizes of the game's own kept pages as baked: many nearly whole pages, a few short ones.
constexpr std::pair<int, int> kKeptPages[] = {{1020, 512}, {996, 512},  {1024, 512}, {1024, 482}, {1010, 512},
                                              {634, 62},   {1022, 502}, {1022, 510}, {1022, 512}, {1006, 504},
                                              {960, 508},  {960, 290},  {1022, 512}, {1024, 512}, {1010, 512},
                                              {1024, 512}, {1018, 360}};

double Area(const TextureSlot& slot) { return static_cast<double>(slot.width) * slot.height; }

TEST(SpriteLibraryTest, TheKeptSheetHoldsLittleBesideItsPagesAtEachDensity) {
  const TempFolder folder;
  std::string index;
  for (size_t page = 0; page < std::size(kKeptPages); ++page) {
    const auto [width, height] = kKeptPages[page];
    // Each page takes two lines: its file, size and kept mark, then an indented one for a sprite
    // named after its number, through which the page is looked up later.
    index += fmt::format(
        "Atlases/{0}.webp\t{1}\t{2}\tkept\n\tpage{0}\t1\t1\t0.5\t0.5\t0\t0\t0\t0\t0\t1\t1\t0\t1\n", page,
        width, height);
  }
  folder.Write("Atlases/all.index", index);
  const ContentFiles files({folder.Path()});
  NullGraphics graphics;

  // 750 and 1080 pixels wide.
  for (const float screenScale : {1.f, 1.44f}) {
    SCOPED_TRACE(screenScale);
    const SpriteLibrary sprites(files, graphics, screenScale);
    const TextureSlot& glyphs = sprites.GlyphSlot();
    double used = Area(glyphs);
    for (size_t page = 0; page < std::size(kKeptPages); ++page) {
      const TexturePage& placed = *sprites.Get(fmt::format("page{}", page)).page;
      EXPECT_EQ(placed.slot.sheet, glyphs.sheet);
      EXPECT_EQ(placed.halfSlot->sheet, glyphs.sheet);
      // Each kept page takes two slots on the sheet, and both count as used, as does the glyph
      // slot.
      used += Area(placed.slot) + Area(*placed.halfSlot);
    }
    const Vec2 sheet = glyphs.sheet->Size();
    EXPECT_LE(sheet.x, TextureSheet::kWidest);
    // Coarse columns alone left a seventh of the sheet empty at 750 wide.
    EXPECT_LT(sheet.x * sheet.y, 1.12 * used) << sheet.x << " x " << sheet.y;
  }
}

}  // namespace
}  // namespace simmer
