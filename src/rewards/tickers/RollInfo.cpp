/*
 * Scrolls a fixed set of text lines upwards, reusing the same nodes. Start fills them and records
 * their places in slots_. Each Roll then moves the lines up one place while the top one travels
 * unseen to the bottom with a new text.
 */
#include "rewards/tickers/RollInfo.h"

#include "engine/Widgets.h"
#include "engine/data/Numbers.h"
#include "rewards/tickers/RandomName.h"

namespace simmer {
namespace {

constexpr int kFirstAmountPercent = 60;
constexpr int kLitFromBottom = 3;

}  // namespace

SIMMER_COMPONENT(RollInfo);

void RollInfo::Start() {
  for (Node* line : GetNode().Children()) {
    const bool lit = IsLit(line->SiblingIndex());
    SetName(line->Get<Text>());
    line->Get<Text>().color = lit ? ShowColor : DefaultColor;
    line->SetScale(lit ? CenterScale : TopScale);
    slots_.push_back(line->LocalPosition());
  }
  if (!slots_.empty()) Every(LoopTimeDistance, [this] { Roll(); });
}

void RollInfo::SetName(Text& text) const {
  const std::string name = RandomName::GetName_2(mInsetStr);
  text.SetText("{}成功提现{}元", name, GetJine());
}

std::string RollInfo::GetJine() const {
  const int count = static_cast<int>(mJinE.size());
  // A single-entry list gives its first amount without a draw. The list must not be empty, since
  // at(0) would throw.
  const bool first = count < 2 || LooksChance().Range(0, 100) < kFirstAmountPercent;
  return Shortest(mJinE.at(first ? 0 : LooksChance().Range(1, count)));
}

// With five children, slot 5 - 3 = 2 is lit, counting from 0 at the top.
bool RollInfo::IsLit(int slot) const { return slot == GetNode().ChildCount() - kLitFromBottom; }

void RollInfo::Roll() {
  SendToBottom(GetNode().Child(0));
  for (int slot = 0; slot + 1 < std::ssize(slots_); ++slot) {
    Node& line = GetNode().Child(slot + 1);
    line.Get<Text>().color = IsLit(slot) ? ShowColor : DefaultColor;
    tween::MoveLocal(line, slots_[slot], MoveTime).Eased(Ease::Linear);
    tween::Scale(line, IsLit(slot) ? CenterScale : TopScale, MoveTime);
  }
}

void RollInfo::SendToBottom(Node& line) {
  line.Group().alpha = 0;
  SetName(line.Get<Text>());
  // The child order changes only when the move ends, so MoveTime must stay below LoopTimeDistance;
  // otherwise the next Roll would pick the same child 0 again.
  tween::MoveLocal(line, slots_.back(), MoveTime).Eased(Ease::Linear).OnComplete([&line] {
    line.BringToFront();
    line.Group().alpha = 1;
  });
}

}  // namespace simmer
