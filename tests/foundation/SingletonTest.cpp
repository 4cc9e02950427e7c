/*
 * Checks two kinds of singleton: plain objects that live as long as one run of the game, and
 * components that are found in a scene or made on demand. Hen and Egg ask for each other while
 * being constructed, so an instance must be reachable before its constructor has finished.
 */
#include "foundation/MonoSingleton.h"
#include "foundation/Singlton.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

struct Hen;

struct Egg : Singlton<Egg> {
  Egg();
  Hen* hen;
};

struct Hen : Singlton<Hen> {
  int age = 1;
  Egg* egg = &Egg::Instance();
};

// Defined down here because Hen has to be a complete type.
Egg::Egg() : hen(&Hen::Instance()) {}

struct Lantern : MonoSingleton<Lantern> {};
SIMMER_COMPONENT(Lantern);

using Singletons = GameTest;

TEST_F(Singletons, ManagersReachEachOtherWhileBeingCreatedAndEndWithTheRun) {
  LaunchBare();
  EXPECT_EQ(Hen::Instance().egg->hen, &Hen::Instance());
  Hen::Instance().age = 2;
  Relaunch();
  EXPECT_EQ(Hen::Instance().age, 1);
}

TEST_F(Singletons, FirstSceneComponentWinsAndAMadeOneOutlivesScenes) {
  LaunchBare();
  const Ref<Node> first = Make(R"(<node component="Lantern"/>)"),
                  second = Make(R"(<node component="Lantern"/>)");
  game.Frame();
  EXPECT_EQ(&Lantern::Instance().GetNode(), first);
  // The later duplicate is destroyed together with its node.
  EXPECT_FALSE(second);

  Scenes().Load("Blank");
  game.Frame();
  // The new scene has no Lantern, so this call makes one, which then survives the next load.
  const Ref<Lantern> made = Lantern::Instance();
  Scenes().Load("Blank");
  game.Frame();
  EXPECT_EQ(&Lantern::Instance(), made);
}

}  // namespace
}  // namespace simmer
