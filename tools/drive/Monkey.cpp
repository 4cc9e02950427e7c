/*
 * Feeds the game seeded random events and turns whatever goes wrong into an `EngineError` that
 * names the event and the screen. After each event `Play` lets some game time pass in `Wait`,
 * which runs frames and lets the host deliver its answers between them, and then checks the stored
 * counts and the way on. The monkey and its host draw from the same `random_`, so one draw more or
 * less changes the whole run after it.
 */
#include "drive/Monkey.h"

#include "board/GameScene.h"
#include "board/rules/Bot.h"
#include "drive/Command.h"
#include "drive/Screen.h"
#include "engine/AppServices.h"
#include "engine/data/SaveStore.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Compositor.h"
#include "ui/panels/UIBase.h"

namespace simmer {
namespace {

constexpr double kDay = 24 * 60 * 60;
constexpr double kBetweenEvents = 0.15;
/// Longer than any curtain, award or wait for the host.
constexpr double kLongestDeadTime = 100;
/// So many events leave even a crowded dialog by chance, and usually pass without a relaunch.
constexpr int kMostEventsOnOneDialog = 400;

struct Count {
  const char* record;
  const char* field;
};

constexpr Count kCounts[] = {
    {"redDataKey", "voucher"},
    {"redDataKey", "redIcon"},
    {"BaseData_Key", "Coin"},
    {"BaseData_Key", "Energy_Food"},
    {"piggyBankDataKey", "deposit"},
    {"AttractSystem_Data_key", "Remains"},
    {"GameScenseData_localkey", nullptr},
};

/// A count without a field stands for every number in its record. What the monkey was `given` is not
/// the game's doing: a damaged record lies as it is until the game first asks for it.
void CheckCounts(const Database::Entries& given) {
  for (const auto& [key, field] : kCounts) {
    // The raw text is compared, so a record is checked from the moment the game rewrites it. One
    // that did not exist at the start is checked from the first event on.
    if (given.contains(key) && given.at(key) == Saves().Raw(key)) continue;
    const auto record = Json::Parse(Saves().Raw(key).value_or("{}"));
    for (const auto& [name, value] : record->AsObject()) {
      if ((!field || name == field) && value.IsNumber() && value.AsDouble() < 0) {
        throw EngineError("{} of {} is {}", name, key, value.Dump());
      }
    }
  }
}

bool IsBoardOpen() { return GameScene::Existing() && GameScene::Instance().taps.IsOpen(); }

bool IsDialogShowing() {
  return std::ranges::any_of(ShowingPanels(),
                             [](const UIBase* panel) { return panel->type == UIType::PopUp; });
}

}  // namespace

// Needs a running game, whose frame count goes into the seed: a second monkey later in the same
// game plays differently. `host_` is handed `random_`, which therefore has to stay declared before
// it.
Monkey::Monkey(Driver& driver)
    : driver_(driver),
      random_(driver.options.seed + driver.Running().app.FrameCount()),
      host_(driver.host, random_) {}

void Monkey::Play(int events) {
  const Database::Entries given = driver_.Saves().ReadAll();
  for (int event = 1; event <= events; ++event) {
    try {
      Act();
      Wait(kBetweenEvents);
      CheckCounts(given);
      CheckWayOn();
    } catch (const std::exception& error) {
      throw EngineError("event {}, showing {}: {}", event, ShowingPanelsJson(), error.what());
    }
  }
}

// The thresholds add up over a roll out of 1000: 22 to 69 waits, 70 to 129 taps a random point,
// and 130 to 949 plays the board while one is open. Without a board those rolls go to
// `TapSomething` as well.
void Monkey::Act() {
  const int roll = random_.Range(0, 1000);
  if (roll < 1) return Relaunch(random_.Range(1, 3) * kDay);
  if (roll < 2) return Relaunch(random_.Range(0, 3600));
  if (roll < 12) return VisitBackground();
  if (roll < 22) return void(driver_.Execute("back"));
  if (roll < 70) return Wait(random_.Range(0.f, 3.f));
  if (roll < 130) return driver_.TapScreen(ScreenSize() * Vec2{random_.Value(), random_.Value()});
  // Levels are played well enough to be won, or all that lies behind a win would stay unseen.
  if (roll < 950 && IsBoardOpen()) return PlayBoardMove();
  TapSomething();
}

std::optional<Vec2> Monkey::PickTarget() {
  Compositor& compositor = App::Current().Get<Compositor>();
  std::vector<std::pair<Vec2, const Node*>> targets;
  for (const Compositor::Entry& entry : compositor.Compose()) {
    const auto* target = entry.node->TryGet<PointerTarget>();
    if (!target || !target->IsTappable() || !entry.interactable || !entry.blocksRaycasts) continue;
    targets.emplace_back(entry.camera->WorldToScreen(entry.node->WorldRect().Centre()), entry.node);
  }
  // Outside a level the objects of the restaurant can be tapped too. They carry a null node, which
  // stands for "no interface in the way".
  if (const Camera* camera = Camera::Main(); camera && !GameScene::Existing()) {
    for (const BoxCollider* collider : BoxCollider::All()) {
      if (collider->GetNode().tag != "Obstacle")
        targets.emplace_back(camera->WorldToScreen(collider->WorldBounds().Centre()), nullptr);
    }
  }
  random_.Shuffle(targets);
  for (const auto& [point, node] : targets) {
    if (!Rect{{}, ScreenSize()}.Contains(point)) continue;
    // A control counts only if the tap would hit that very node, and a collider only if the tap
    // hits no interface at all. Candidates are in random order, so the first that passes is a
    // random pick.
    if (const auto hit = compositor.TargetAt(point); (hit ? hit->node : nullptr) == node) return point;
  }
  return std::nullopt;
}

void Monkey::TapSomething() {
  std::optional<Vec2> point;
  for (const double since = GameTime(); !(point = PickTarget()); Wait(kBetweenEvents)) {
    // A board may open during the wait, and its cells are not among the targets of `PickTarget`.
    if (IsBoardOpen()) return PlayBoardMove();
    if (GameTime() - since > kLongestDeadTime) throw EngineError("nothing can be tapped");
  }
  driver_.TapScreen(*point);
}

void Monkey::PlayBoardMove() {
  GameScene& scene = GameScene::Instance();
  const bool thinks = scene.IsAtRest() && random_.Range(0, 8) != 0;
  const auto chosen = thinks ? rules::Bot(random_.Range(0, 1 << 30)).ChooseCell(scene.Rules()) : std::nullopt;
  // Without a chosen cell the monkey usually waits, but sometimes taps a random cell, so taps also
  // reach a board that is still moving.
  if (!chosen && random_.Range(0, 4) != 0) return Wait(kBetweenEvents);
  // The argument of `value_or` is evaluated even when the bot chose a cell, so this draw is made
  // either way.
  const int cell = chosen.value_or(random_.Range(0, scene.Rules().Cells().Size()));
  driver_.TapScreen(scene.mainCamera->WorldToScreen(scene.CellPosition(cell)));
}

void Monkey::VisitBackground() {
  const float seconds = random_.Range(0.f, 600.f);
  // The time passes while the game is paused and no frame runs, so on resuming it meets the whole
  // gap at once.
  App::Current().SetPaused(true);
  App::Current().PassBackgroundTime(seconds);
  driver_.clock.Advance(seconds);
  App::Current().SetPaused(false);
}

void Monkey::Relaunch(double secondsLater) {
  driver_.Quit();
  // Stands between the two so that calls made while quitting are dropped with the other pending
  // answers, and those of the new launch are kept.
  host_.Forget();
  driver_.Launch(secondsLater);
}

void Monkey::Wait(double seconds) {
  for (const double end = GameTime() + seconds; GameTime() < end; driver_.Frame()) {
    // A video button that can be pressed again is a way on.
    if (host_.Serve()) eventsOnScreen_ = 0;
  }
}

void Monkey::CheckWayOn() {
  const std::string screen = ShowingPanelsJson();
  // The screen is known by the names of its panels only, so a change inside a dialog does not
  // reset the count. The event that brings a dialog up counts as 1, and the 401st in a row on it
  // fails.
  if (std::exchange(lastScreen_, screen) != screen || !IsDialogShowing()) eventsOnScreen_ = 0;
  if (++eventsOnScreen_ > kMostEventsOnOneDialog) throw EngineError("there is no way on");
}

DRIVE_ACTION(monkey) { Monkey(driver).Play(static_cast<int>(arguments.Number())); }

}  // namespace simmer
