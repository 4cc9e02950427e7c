#include "ui/tips/DeviceNotice.h"

#include "engine/AppServices.h"
#include "engine/scene/Stage.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"

namespace simmer {
namespace {

/// Long enough to be read as a scene comes in. Then it fades, as it lies over the controls at the foot of the
/// screen; each scene that comes in while the trouble lasts raises it again.
constexpr float kStandSeconds = 8;
/// The all-clear needs only a glance.
constexpr float kAllClearSeconds = 3;
constexpr float kFadeSeconds = 0.5f;

constexpr const char* kAllClear = "存档恢复正常，本次游戏的进度都已保存";

std::string WhyNotWritten(WriteTrouble trouble) {
  switch (trouble) {
    case WriteTrouble::None: return "";
    case WriteTrouble::DiskFull: return "磁盘已满，游戏进度暂未保存，腾出空间后会自动保存";
    case WriteTrouble::Failing: return "存档暂时无法写入，游戏进度暂未保存，会一直重试";
  }
  return "";
}

/// What holds for as long as it lasts.
std::string Lasting() {
  const std::string unkept = Saves().WhyNotKept();
  return unkept.empty() ? WhyNotWritten(Saves().Trouble().Get()) : unkept;
}

/// What is said once, as the game comes in, before what lasts.
std::string AtFirst() {
  std::string said;
  for (const std::string& line : {Saves().WhatBefell(), Audio().WhyUnheard(), Lasting()}) {
    if (!line.empty()) said += (said.empty() ? "" : "\n") + line;
  }
  return said;
}

void Say(Node& notice, const std::string& text, float seconds = kStandSeconds) {
  if (text.empty()) return;
  notice.At("bg/Icon").Get<Image>().SetSprite(text == kAllClear ? "Icons/success" : "Icons/warning");
  notice.At("bg/Text").Get<Text>().SetText(text);
  notice.StopTweens();
  notice.BringToFront();
  ShowCanvasGroup(&notice, false);
  Sequence(notice).Pause(seconds).Append(tween::Fade(notice, 0, kFadeSeconds));
}

}  // namespace

void ShowDeviceNotice() {
  Node* canvas = Scenes().Find("UIRoot");
  if (!canvas || canvas->Find("DeviceNotice")) return;
  Node& notice = Instantiate("Prefabs/DeviceNotice", canvas);
  HideCanvasGroup(&notice);
  Say(notice, AtFirst());
  Scenes().OnSceneLoaded.Subscribe(notice, [&notice](const std::string&) { Say(notice, Lasting()); });
  Saves().Trouble().OnChange(notice, [&notice](WriteTrouble trouble) {
    trouble == WriteTrouble::None ? Say(notice, kAllClear, kAllClearSeconds)
                                  : Say(notice, WhyNotWritten(trouble));
  });
}

}  // namespace simmer
