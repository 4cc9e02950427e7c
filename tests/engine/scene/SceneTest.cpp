/*
 * Builds node trees from inline XML and checks component life cycle, lookups, content errors,
 * scene loading, shared coordinates, point tests and pooling. Components write their callbacks
 * into a Diary held by the running App, and the tests take it out between steps. Many changes,
 * such as destruction and scene activation, take effect while a frame runs, so the order of Frame
 * and Wait calls is part of what is tested.
 */
#include "engine/Widgets.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/NodePool.h"
#include "support/GameTest.h"

namespace simmer {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Diary = std::vector<std::string>;

// Records each life cycle callback by name. Its label must be bound when the node is made, which
// the fault cases below use to provoke binding errors.
class Diarist : public Component {
 public:
  Ref<Text> label;
  SIMMER_BIND(Component, label)

 private:
  void Note(const char* what) { App::Current().Get<Diary>().emplace_back(what); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};
SIMMER_COMPONENT(Diarist);

class Scene : public GameTest {
 protected:
  void SetUp() override { LaunchStage(); }
  // Leaves an empty diary behind, so each expectation covers just the events since the last call.
  Diary TakeDiary() { return std::exchange(App::Current().Get<Diary>(), {}); }
};

TEST_F(Scene, LifecycleRunsInOrder) {
  Node& node = Make(R"(<node component="Diarist"><text name="label"/></node>)");
  EXPECT_THAT(TakeDiary(), ElementsAre("Awake", "OnEnable"));
  game.Frame();
  node.SetActive(false);
  // This frame passes while the node is inactive, and adds neither an Update nor a second Start.
  game.Frame();
  EXPECT_THAT(TakeDiary(), ElementsAre("Start", "Update", "OnDisable"));
  node.SetActive(true);
  // Destroy only marks the node: it still gets one Update in the next frame before OnDisable and
  // OnDestroy. Awake and Start are not repeated after reactivation.
  node.Destroy();
  game.Wait(0.1);
  EXPECT_THAT(TakeDiary(), ElementsAre("OnEnable", "Update", "OnDisable", "OnDestroy"));
}

// Lookups remember the classes that cannot be cast, so each is asked after the others have failed.
TEST_F(Scene, ComponentLookupsFindEveryMatchWhateverFailedBefore) {
  // The Diarist has no child of its own called label; its field is bound to the sibling text.
  Node& node = Make(R"(<node><image name="picture"/><text name="label"/><node component="Diarist"/></node>)");
  Node& picture = *node.Find("picture");
  Node& label = *node.Find("label");
  EXPECT_EQ(picture.TryGet<Text>(), nullptr);
  EXPECT_EQ(label.TryGet<Image>(), nullptr);
  EXPECT_NE(label.TryGet<Text>(), nullptr);
  EXPECT_NE(picture.TryGet<Image>(), nullptr);
  EXPECT_NE(picture.TryGet<Graphic>(), nullptr);
  EXPECT_EQ(node.GetAll<Diarist>().size(), 1u);
  EXPECT_EQ(node.GetAll<Graphic>().size(), 2u);
  // The Diarist is a sibling of label, not an ancestor, so a search upwards must miss it.
  EXPECT_EQ(label.InAncestors<Diarist>(), nullptr);
}

TEST_F(Scene, FaultyContentIsRefusedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<image colour="#FFFFFF"/>)", "unknown attribute colour"},
      {R"(<image sprite="No/such"/>)", "No/such"},
      {R"(<node at="left"/>)", "at=\"left\""},
      {R"(<node component="Diarist"/>)", "field label is unbound"},
      {R"(<node component="Diarist"><node name="label"/></node>)", "has no Text"},
      {R"(<node component="Nobody"/>)", "unknown component"},
      {R"(<text style="nothing"/>)", "unknown style"},
      {R"(<text text="&#xE123;"/>)", "U+E123"},
      {R"(<include prefab="No/such"/>)", "No/such"},
      {R"(<widget/>)", "unknown element"},
      {R"(<node at=1/>)", "attribute"},
  };
  // Each case throws in the middle of building, after the outer node was begun, so the count shows
  // whether the partial tree was removed.
  const int nodes = Scenes().NodeCount();
  for (const auto& [element, reason] : cases) {
    EXPECT_THAT([&] { Make(fmt::format("<node>\n{}</node>", element)); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("inline:2"), HasSubstr(reason))));
  }
  EXPECT_EQ(Scenes().NodeCount(), nodes) << "a half-built prefab stays behind";
}

TEST_F(Scene, WithheldLoadHoldsAndKeptNodesSurviveIt) {
  const Ref<Node> kept = Make(R"(<node at="1 2"/>)"), lost = Make("<node/>");
  Scenes().Keep(*kept);
  const auto load = Scenes().LoadAsync("Blank");
  load->allowSceneActivation = false;
  game.Wait(1);
  // While activation is withheld, progress stays at 0.9 and the old scene lives on, however long
  // the wait.
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_TRUE(lost);

  load->allowSceneActivation = true;
  game.Frame();
  EXPECT_TRUE(load->isDone);
  // A Ref tests false once its node is destroyed, so lost shows that the old scene went while the
  // kept node stayed.
  EXPECT_FALSE(lost);
  EXPECT_EQ(kept->Position(), (Vec2{1, 2}));
}

TEST_F(Scene, InterfaceAndWorldShareOneSpace) {
  // A hundred interface units make one world unit: size 50 is 0.5 wide, and the offset of -75, -67
  // from a corner at (3.75, 6.67) gives (3, 6).
  Node& icon = Make(R"(<image sprite="white" size="50" anchor="top right" at="-75 -67"/>)", "popupRoot");
  EXPECT_NEAR(Distance(icon.Position(), {3, 6}), 0, 1e-4);
  icon.SetParent(Scenes().Root());
  EXPECT_NEAR(Distance(icon.Position(), {3, 6}), 0, 1e-4);
  EXPECT_NEAR(icon.WorldRect().Size().x, 0.5, 1e-4);
}

// The higher order wins, here 9 over 2, unless a tag rules that collider out. Size 4 reaches 2
// from the centre, so it holds (1, 1) but not (3, 0).
TEST_F(Scene, PointTestFindsTheNearestColliderWithTheTag) {
  Make(R"(<node>
    <node name="front" tag="Piece" order="2"><collider/></node>
    <node name="back" tag="Piece"><collider size="4"/></node>
    <node name="other" order="9"><collider/></node></node>)");
  EXPECT_EQ(BoxCollider::At({})->GetNode().name, "other");
  EXPECT_EQ(BoxCollider::At({}, "Piece")->GetNode().name, "front");
  EXPECT_EQ(BoxCollider::At({1, 1})->GetNode().name, "back");
  EXPECT_EQ(BoxCollider::At({3, 0}), nullptr);
}

TEST_F(Scene, PoolHandsEachCopyOutOnce) {
  Make(R"(<pool name="Dialogs" prefab="Prefabs/Dialog"/>)");
  NodePool& pool = NodePool::Named("Dialogs");
  Node& first = pool.Spawn();
  pool.Despawn(first);
  // Were the second return recorded as well, both spawns below would hand out the same node.
  pool.Despawn(first);
  EXPECT_EQ(&pool.Spawn(), &first);
  EXPECT_NE(&pool.Spawn(), &first);
}

}  // namespace
}  // namespace simmer
