/*
 * Draws one vertical line without a real graphics device and checks how the sprite is cut and
 * repeated along it.
 */
#include <gtest/gtest.h>

#include "engine/fx/Line.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/NullGraphics.h"
#include "engine/gfx/TexturePage.h"

namespace simmer {
namespace {

TEST(Line, RepeatsItsSpriteFromEndToEndWhateverTheOffset) {
  NullGraphics device;
  const Sprite bolt{.size = {200, 100},
                    .page = std::make_shared<TexturePage>(nullptr, TextureSlot::Alone(device, 1, 1))};
  Line line;
  line.sprite = &bolt;
  line.thickness = 50;
  line.offset = -0.25f;
  // Scaled by 100, the line is 200 long. At thickness 50 the 200 by 100 sprite is 100 long, so two
  // lengths fit, and the offset starts them at 0.75.
  line.points = {{1, 1}, {1, 3}};
  DrawList list;
  line.Draw({list, {}, Affine::Of({}, 0, {100, 100}), {}});

  const auto& vertices = list.Batches()[0].vertices;
  ASSERT_EQ(vertices.size(), 3u * 6) << "a quarter, a whole and three quarters of the sprite";
  // Half the thickness to the side of x = 100; the far end lies at 75 in the same way.
  EXPECT_EQ(vertices.front().position, (Vec2{125, 100}));
  EXPECT_EQ(vertices.front().uv.x, 0.75f);
  EXPECT_EQ(vertices.end()[-2].position, (Vec2{75, 300}));
  EXPECT_EQ(vertices.end()[-2].uv.x, 0.75f);
}

}  // namespace
}  // namespace simmer
