/*
 * Takes pictures, opens panels and prefabs, and reports what is on the screen as JSON. The queries
 * look nodes up by path or go through the compositor's entries. `stats` also advances the game,
 * since it has to run frames to measure them.
 */
#include <ctime>

#include "drive/Command.h"
#include "drive/Screen.h"
#include "engine/data/Json.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Compositor.h"
#include "engine/ui/Text.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

// Counts only the calling thread's processor time, so sleeping and the work of other threads are
// left out. 2 s and 500000 ns give 2000.5.
double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

}  // namespace

DRIVE_ACTION(shot) { driver.Shot(arguments.Word()); }

DRIVE_ACTION(resize) {
  driver.Resize(arguments.Size());
  driver.Frame();
}

DRIVE_ACTION(open) { UIManager::Instance().ShowPopUp(arguments.Word()); }

DRIVE_ACTION(spawn) {
  const std::string prefab = arguments.Word();
  // Without a second word there is no parent node.
  Instantiate(prefab, arguments.IsEmpty() ? nullptr : &NodeAt(arguments.Word()));
}

DRIVE_QUERY(panels) { return ShowingPanelsJson(); }

DRIVE_QUERY(scene) { return Json(Scenes().SceneName()).Dump(); }

DRIVE_QUERY(visible) { return Json(IsVisible(NodeAt(arguments.Word()))).Dump(); }

DRIVE_QUERY(text) {
  const std::string path = arguments.Word();
  const std::vector<Text*> texts = NodeAt(path).GetAll<Text>();
  // Checked first, because front() needs at least one element.
  if (texts.empty()) throw EngineError("{} has no text", path);
  return Json(texts.front()->GetText()).Dump();
}

DRIVE_QUERY(stats) {
  // The number is a time in seconds. One that rounds to no frames still gives one sample, so the
  // percentiles have something to index.
  std::vector<double> times(std::max(std::llround(arguments.Number() / Driver::kFrame), 1LL));
  int drawCalls = 0;
  for (double& time : times) {
    const double start = CpuMilliseconds();
    driver.Frame();
    // Drawing falls inside the measured stretch, so a sample covers both the frame and its Draw().
    drawCalls = std::max(drawCalls, driver.Running().Draw().DrawCalls());
    time = CpuMilliseconds() - start;
  }
  // The percentiles are picked by index and need sorted times: of 120 samples, p50 is at index 60
  // and p99 at 118.
  std::ranges::sort(times);
  return fmt::format(R"({{"cpu_ms_p50":{:.3f},"cpu_ms_p99":{:.3f},"draw_calls_max":{},"nodes":{}}})",
                     times[times.size() / 2], times[times.size() * 99 / 100], drawCalls,
                     Scenes().NodeCount());
}

// What a player could press now, front first: uncovered, on screen, and doing something when tapped; with
// its text and where on the screen it is.
DRIVE_QUERY(buttons) {
  Compositor& compositor = App::Current().Get<Compositor>();
  Json::Array found;
  const std::vector<Compositor::Entry> entries = compositor.Compose();
  // Walked backwards to list the front entries first.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    const auto* target = entry->node->TryGet<PointerTarget>();
    if (!target || !target->IsTappable() || !entry->interactable || !entry->blocksRaycasts) continue;
    // The centre alone decides: a button partly off the screen is listed as long as its centre is
    // on it.
    const Vec2 point = entry->camera->WorldToScreen(entry->node->WorldRect().Centre());
    if (!Rect{{}, ScreenSize()}.Contains(point)) continue;
    // Another node hit at the centre means the button is covered there. Cover over its edges alone
    // does not drop it.
    if (const auto hit = compositor.TargetAt(point); !hit || hit->node != entry->node) continue;
    const std::vector<Text*> texts = entry->node->GetAll<Text>();
    // Each button is [path, text, x, y], with an empty text if it has none and the point rounded
    // to whole pixels.
    found.push_back(Json(
        Json::Array{Json(entry->node->Path()), Json(texts.empty() ? std::string() : texts.front()->GetText()),
                    Json(std::int64_t{std::lround(point.x)}), Json(std::int64_t{std::lround(point.y)})}));
  }
  return Json(std::move(found)).Dump();
}

}  // namespace simmer
