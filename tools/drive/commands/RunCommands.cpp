// Starting, stopping and passing time.

#include "drive/Command.h"
#include "drive/Screen.h"
#include "engine/scene/Stage.h"

namespace simmer {

// Seconds that `until` and `until_scene` wait when the script gives no time of its own.
constexpr double kDefaultPatience = 30;

// Without a number, 0 is passed on.
DRIVE_ACTION(launch) { driver.Launch(arguments.NumberOr(0)); }

DRIVE_ACTION(quit) { driver.Quit(); }

DRIVE_ACTION(wait) { driver.Wait(arguments.Number()); }

DRIVE_QUERY(clock) { return fmt::format("{:.2f}", driver.Running().app.GameTime()); }

DRIVE_ACTION(until) {
  const std::string panel = arguments.Word();
  // The panel's name serves twice: as the condition to poll and as the words for what is being
  // awaited.
  driver.WaitUntil([&] { return IsPanelReady(panel); }, panel, arguments.NumberOr(kDefaultPatience));
}

DRIVE_ACTION(until_scene) {
  const std::string scene = arguments.Word();
  driver.WaitUntil([&] { return Scenes().SceneName() == scene; }, scene,
                   arguments.NumberOr(kDefaultPatience));
}

DRIVE_ACTION(pause) { driver.Running().app.SetPaused(true); }

DRIVE_ACTION(resume) { driver.Running().app.SetPaused(false); }

// `expect TEXT in QUERY` and `expect TEXT not in QUERY`.
DRIVE_ACTION(expect) {
  const std::string text = arguments.Word();
  // `expect Shop not in panels` reads "Shop", then "not", which makes `wanted` false; the extra
  // Word() then drops "in", and the rest, "panels", is run as the query.
  const bool wanted = arguments.Word() == "in";
  if (!wanted) arguments.Word();
  const std::string answer = driver.Execute(arguments.Rest());
  // Fails when the text is found but unwanted, or wanted but not found.
  if ((answer.find(text) != answer.npos) != wanted) throw EngineError("the answer was {}", answer);
}

}  // namespace simmer
