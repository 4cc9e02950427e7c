/*
 * Brings a level to the point where the player may act, and plays it by itself. Both actions rest
 * on AwaitTurn, which taps hints away until either the board is free or a popup has come.
 * `autoplay` then taps one cell a turn and ends as soon as a popup is what came.
 */
#include "board/GameScene.h"
#include "board/pieces/TileEntity.h"
#include "board/rules/Bot.h"
#include "drive/Command.h"
#include "drive/Screen.h"
#include "foundation/MonoSingleton.h"
#include "level/mode/PBMainGameMgr.h"
#include "level/panels/Gamepanel_target.h"
#include "screens/guide/PlayGuidePanel.h"
#include "ui/curtain/LoadingPanel.h"

namespace simmer {
namespace {

constexpr double kAutoplaySeconds = 600;

// A loading curtain or goal intro anywhere among the panels means no, even under another panel.
// Otherwise the last panel of the list must be ready.
bool IsPopupWaiting() {
  const std::vector<UIBase*> panels = ShowingPanels();
  const auto passes = [](UIBase* panel) {
    return dynamic_cast<LoadingPanel*>(panel) || dynamic_cast<Gamepanel_target*>(panel);
  };
  if (!GameScene::Existing() || panels.empty() || std::ranges::any_of(panels, passes)) return false;
  return IsPanelReady(panels.back()->GetNode().name);
}

// A panel on show rules out a turn, so this and IsPopupWaiting are not true together.
bool IsPlayersTurn() {
  const GameScene* scene = GameScene::Existing();
  return scene && scene->IsAtRest() && scene->taps.IsOpen() && ShowingPanels().empty();
}

// The hint is tapped away at the centre of the screen, and only with no panel open that would get
// the tap instead.
void TapHintAway(Driver& driver) {
  const PlayGuidePanel* box = InstanceOf<PlayGuidePanel>();
  if (box && box->IsAwaitingTap() && ShowingPanels().empty()) driver.TapScreen(ScreenSize() / 2);
}

/// False when a popup came instead.
bool AwaitTurn(Driver& driver) {
  driver.WaitUntil(
      [&] {
        TapHintAway(driver);
        return IsPlayersTurn() || IsPopupWaiting();
      },
      "the player's turn");
  return IsPlayersTurn();
}

// The cell of the first booster that the tutorial singles out, or nothing when it singles out
// none.
std::optional<int> TutorialCell(GameScene& scene) {
  for (const rules::PieceRef booster : scene.Rules().Cells().Boosters()) {
    if (PBMainGameMgr::Instance().IsTrueOnlyObj(scene.PieceOf(booster.id)->GetNode())) return booster.cell;
  }
  return std::nullopt;
}

}  // namespace

DRIVE_ACTION(ready) { AwaitTurn(driver); }

DRIVE_ACTION(autoplay) {
  rules::Bot bot(driver.options.seed);
  // Counted in game time and looked at once a turn.
  const double deadline = GameTime() + kAutoplaySeconds;
  while (AwaitTurn(driver)) {
    if (GameTime() > deadline) throw EngineError("no panel opened in {} s of play", kAutoplaySeconds);
    GameScene& scene = GameScene::Instance();
    std::optional<int> cell = TutorialCell(scene);
    // The tutorial's cell goes before the bot's choice.
    if (!cell) cell = bot.ChooseCell(scene.Rules());
    // Without a cell to tap, a frame is run so that game time still moves on towards the deadline.
    cell ? driver.TapScreen(scene.mainCamera->WorldToScreen(scene.CellPosition(*cell))) : driver.Frame();
  }
}

}  // namespace simmer
