/*
 * Checks that a burst played on a reused node appears at the node's place at that moment, ignores
 * the node's later moves and dies out by itself.
 */
#include <gtest/gtest.h>

#include "engine/fx/Particles.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/NullGraphics.h"
#include "engine/gfx/TexturePage.h"
#include "engine/scene/Stage.h"

namespace simmer {
namespace {

TEST(Particles, APooledBurstAppearsOnceWhereItIsPlacedAndStaysThere) {
  App app{{}, ContentFiles({})};
  NullGraphics device;
  const Sprite dot{.size = {2, 2},
                   .page = std::make_shared<TexturePage>(nullptr, TextureSlot::Alone(device, 1, 1))};
  Node& node = Scenes().Root().AddChild("Burst");
  Particles& particles = node.Add<Particles>();
  particles.sprite = {&dot};
  particles.burst = 5;
  particles.world = true;

  for (const float x : {100.f, 200.f}) {
    node.SetActive(false);
    node.SetActive(true);
    node.SetPosition({x, 50});
    PlayParticles(node);
    app.Frame(0.1f);
    node.SetPosition({});
    app.Frame(0.1f);
    // The second pass must count 5 as well, not 10: nothing of the first burst may linger.
    EXPECT_EQ(particles.Count(), 5);

    DrawList list;
    particles.Draw({list, {}, {}, {}});
    // The 2 by 2 dot is centred on (x, 50), so its first corner lies at (x - 1, 49), although the
    // node is back at the origin.
    EXPECT_EQ(list.Batches()[0].vertices[0].position, (Vec2{x - 1, 49}));
  }
  for (int frame = 0; frame < 10; ++frame) app.Frame(0.1f);
  EXPECT_FALSE(particles.IsPlaying());
}

}  // namespace
}  // namespace simmer
