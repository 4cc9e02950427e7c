/*
 * Teaches a lesson once by moving the tappable boosters to the guide's layer and showing a text
 * box, then a hand. Show saves each node's old layer in subjects_, and that list being non-empty
 * is what "running" means. Watch checks the subjects every frame and drops those that can't be
 * tapped any more; End restores the rest and hides the box and the hand. A new board or scene ends
 * the lesson too.
 */
#include "level/mode/BoosterTutorial.h"

#include "board/GameScene.h"
#include "board/pieces/TileEntity.h"
#include "foundation/MonoSingleton.h"
#include "level/guide/PBPropGuideData.h"
#include "screens/guide/PlayGuidePanel.h"

namespace simmer {

namespace {

constexpr int kGuideLayer = 17;
constexpr float kSecondsUntilHand = 1;
constexpr float kHandPulseScale = 0.7f;
constexpr float kHandPulseSeconds = 0.5f;

/// One tutorial teaches a whole range of kinds.
struct Lesson {
  PropGuideType first;
  PropGuideType last;
  const char* text;
};

constexpr Lesson kSingles{PropGuideType::huojian, PropGuideType::ColorBomb,
                          "<Color=red>一次性消除多个方块</color>可以合成道具，快去试试效果吧！"};
constexpr Lesson kPairs{PropGuideType::ColorBomb_Huojian, PropGuideType::Huojian_huojian,
                        "<color=red>相邻的道具</color>可以产生更强力的效果，快去试试吧！"};

// Counts through the enum's values, so the kinds between a lesson's first and last must stay next
// to each other in PropGuideType.
void MarkTaught(const Lesson& lesson) {
  for (int kind = static_cast<int>(lesson.first); kind <= static_cast<int>(lesson.last); ++kind) {
    PBPropGuideData::Instance().CompletePropGuide(static_cast<PropGuideType>(kind));
  }
}

// False as well when there is no scene or board, or the game is finished, so a running lesson then
// ends on its next frame.
bool CanBeTapped(rules::PieceId id) {
  GameScene* scene = GameScene::Existing();
  if (!scene || !scene->HasBoard() || scene->gameFinished) return false;
  const rules::Grid& cells = scene->Rules().Cells();
  // The search goes by piece id: a piece that has left the board gives kNoCell, even if its node
  // is already in use for another.
  const int cell = cells.Find({id, 0});
  return cell != rules::kNoCell && cells.TakesTaps(cell);
}

}  // namespace

void BoosterTutorial::SetHand(Node& hand) {
  tween::Scale(hand, kHandPulseScale, kHandPulseSeconds).Loops(kForever, Loop::Yoyo);
  // The pulse is set up once and runs on endlessly; from here on the hand is only switched on and
  // off.
  hand.SetActive(false);
  hand_ = hand;
}

void BoosterTutorial::Show(const std::vector<Node*>& objs, PropGuideType type) {
  if (PBPropGuideData::Instance().GetPropGuideState(type)) return;
  std::vector<Subject> subjects;
  for (Node* node : objs) {
    const rules::PieceId id = node->Get<TileEntity>().Id();
    if (CanBeTapped(id)) subjects.push_back({node, id});
  }
  // Returning here leaves a running lesson alone and the kind untaught, so it can still be taught
  // later.
  if (subjects.empty()) return;

  // An earlier lesson must restore its layers first. A node in both lessons would otherwise have
  // the guide's layer saved as its own.
  End();
  subjects_ = std::move(subjects);
  for (Subject& subject : subjects_) subject.layer = std::exchange(subject.node->layer, kGuideLayer);
  // Relies on the enum's order: every kind up to ColorBomb counts as a single booster, and later
  // ones as pairs.
  const Lesson& lesson = type <= kSingles.last ? kSingles : kPairs;
  // Marks the whole range, so a lesson shown for one single booster isn't repeated for another.
  MarkTaught(lesson);
  PlaceTextBox();
  PlayGuidePanel::Instance().Show(lesson.text, "");

  After(kSecondsUntilHand, [this] {
    // By now Watch has been moving the hidden hand, so it appears at the first booster.
    if (hand_) hand_->SetActive(true);
  });
  EveryFrame([this] { Watch(); });
  GameScene::Instance().OnBoardBuilt.Subscribe(*this, [this] { End(); });
  Scenes().OnSceneLoaded.Subscribe(*this, [this](const std::string&) { End(); });
}

void BoosterTutorial::End() {
  if (!IsRunning()) return;
  StopJobs();
  // The list is emptied as it is taken, so IsRunning and PointsAt are false from here on and a
  // second End returns early.
  for (const Subject& subject : std::exchange(subjects_, {})) subject.PutBack();
  if (hand_) hand_->SetActive(false);
  // The box is looked up without assuming that it still exists, since End also runs after a scene
  // change.
  if (PlayGuidePanel* box = InstanceOf<PlayGuidePanel>()) box->Hide();
}

bool BoosterTutorial::PointsAt(const Node& obj) const {
  return std::ranges::any_of(subjects_, [&](const Subject& subject) { return subject.node == &obj; });
}

void BoosterTutorial::Subject::PutBack() const {
  // The Ref is tested because the node may be gone by now.
  if (node) node->layer = layer;
}

// The box stands above the boosters, or well below those in the upper half.
void BoosterTutorial::PlaceTextBox() const {
  constexpr float kUpperHalf = 0.21f;
  constexpr float kAbove = 1;
  constexpr float kBelow = -5.5f;
  float top = 0;
  for (const Subject& subject : subjects_) top = std::max(top, subject.node->Position().y);
  Node& box = *PlayGuidePanel::Instance().DirArea;
  // A highest booster at 0.5 puts the box at -5. With all boosters below the middle, top stays 0
  // and the box goes to 1.
  box.SetPosition({box.Position().x, top + (top > kUpperHalf ? kBelow : kAbove)});
}

void BoosterTutorial::Watch() {
  const auto isLost = [](const Subject& subject) { return !subject.node || !CanBeTapped(subject.id); };
  if (std::ranges::all_of(subjects_, isLost)) return End();
  // Lost subjects get their layer back before they are erased, since the list holds the only copy
  // of it.
  for (const Subject& subject : subjects_) {
    if (isLost(subject)) subject.PutBack();
  }
  std::erase_if(subjects_, isLost);
  // At least one subject is left here, as the case of all being lost has returned above.
  if (hand_) hand_->SetPosition(subjects_.front().node->Position());
}

}  // namespace simmer
