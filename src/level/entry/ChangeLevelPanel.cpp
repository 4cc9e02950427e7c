/*
 * Turns the typed number into the playing level and enters it through `LevelEntry`.
 */
#include "level/entry/ChangeLevelPanel.h"

#include "engine/data/Numbers.h"
#include "level/entry/LevelEntry.h"
#include "restaurant/GameDate.h"

namespace simmer {

SIMMER_COMPONENT(ChangeLevelPanel);

namespace {

constexpr int kHighestLevel = 9999;

}  // namespace

void ChangeLevelPanel::Start() {
  AddOverrideListen(*OK, [this] { JumpToTypedLevel(); });
  AddOverrideListen(*CloseBtn, [this] { Hide(); });
  GameDate::Instance().PlayingLevel.Subscribe(*this, [this](int level) { NowLevel->SetText("{}", level); });
}

void ChangeLevelPanel::JumpToTypedLevel() {
  // Text that is not a number becomes 0 and fails the range check. That, 10000 or the current
  // level leaves the panel open with nothing changed.
  const int level = ParseInt(MInputField->GetText()).value_or(0);
  if (level < 1 || level > kHighestLevel || level == GameDate::Instance().GetPlayingLevel()) return;
  GameDate::Instance().SetPlayingLevel(level);
  Hide();
  LevelEntry::Reenter();
}

}  // namespace simmer
