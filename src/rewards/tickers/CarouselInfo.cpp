/*
 * Pairs each prize with a random name once, then moves the row of texts one slot at a time. Start
 * records the texts' positions as fixed slots, and Advance moves the texts between them, feeding
 * the next entry to the one that wraps round.
 */
#include "rewards/tickers/CarouselInfo.h"

#include "engine/Widgets.h"
#include "rewards/tickers/RandomName.h"

namespace simmer {
namespace {

constexpr const char* kPrizes[] = {"Mater40",  "Iphone12 Pro MAX", "电话卡x200元",
                                   "小米电视", "Airpods2",         "现金红包0.3元"};

}  // namespace

SIMMER_COMPONENT(CarouselInfo);

void CarouselInfo::Start() {
  for (const char* prize : kPrizes) entries_.push_back({RandomName::GetName_3(true), prize});
  for (const auto& text : ShowInfoTexts) {
    slots_.push_back(text->GetNode().LocalPosition().x);
    SetInfo(++lastEntry_, *text);
  }
  // One slide plus the pause: the defaults give 1 / 1 + 2 = 3 seconds. The checks keep Advance off
  // an empty row and the division off zero.
  if (!slots_.empty() && MoveSpeed > 0) Every(1 / MoveSpeed + StopTime, [this] { Advance(); });
}

void CarouselInfo::SetInfo(int index, Text& text) const {
  const InfoAttribute& entry = entries_.at(index >= 1 && index <= std::ssize(entries_) ? index - 1 : 0);
  text.SetText("恭喜 {} 获得珍贵的 {} ", entry.Name, entry.Dir);
}

void CarouselInfo::Advance() {
  // A, B, C becomes B, C, A: B and C slide one slot on, and A takes the last.
  std::ranges::rotate(ShowInfoTexts, ShowInfoTexts.begin() + 1);
  for (std::size_t slot = 0; slot + 1 < slots_.size(); ++slot)
    SlideTo(ShowInfoTexts[slot]->GetNode(), slots_[slot]);

  lastEntry_ = lastEntry_ < std::ssize(entries_) ? lastEntry_ + 1 : 1;
  SetInfo(lastEntry_, *ShowInfoTexts.back());
  Node& wrapping = ShowInfoTexts.back()->GetNode();
  // Hidden while it crosses the whole row back to the last slot.
  wrapping.Group().alpha = 0;
  SlideTo(wrapping, slots_.back()).OnComplete([&wrapping] { wrapping.Group().alpha = 1; });
}

Tween CarouselInfo::SlideTo(Node& text, float x) const {
  return tween::MoveLocal(text, {x, text.LocalPosition().y}, 1 / MoveSpeed).Eased(Ease::Linear);
}

}  // namespace simmer
