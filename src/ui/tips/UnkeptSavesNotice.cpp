#include "ui/tips/UnkeptSavesNotice.h"

#include "engine/AppServices.h"
#include "engine/scene/Stage.h"
#include "engine/time/Tween.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"

namespace simmer {
namespace {

/// Long enough to be read as a scene comes in. Then it fades, as it lies over the controls at the foot of the
/// screen; each scene that comes in raises it again.
constexpr float kStandSeconds = 8;
constexpr float kFadeSeconds = 0.5f;

void Raise(Node& notice) {
  notice.StopTweens();
  notice.BringToFront();
  ShowCanvasGroup(&notice, false);
  Sequence(notice).Pause(kStandSeconds).Append(tween::Fade(notice, 0, kFadeSeconds));
}

}  // namespace

void ShowUnkeptSavesNotice() {
  const std::string why = Saves().WhyNotKept();
  Node* canvas = Scenes().Find("UIRoot");
  if (why.empty() || !canvas || canvas->Find("UnkeptSaves")) return;
  Node& notice = Instantiate("Prefabs/UnkeptSaves", canvas);
  notice.Find("bg/Text")->Get<Text>().SetText(why);
  Raise(notice);
  Scenes().OnSceneLoaded.Subscribe(notice, [&notice](const std::string&) { Raise(notice); });
}

}  // namespace simmer
