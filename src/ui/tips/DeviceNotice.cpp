#include "ui/tips/DeviceNotice.h"

#include "engine/AppServices.h"
#include "engine/scene/Stage.h"
#include "engine/time/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(DeviceNotice);
SIMMER_COMPONENT(DeviceNoticeFace);

namespace {

/// Long enough to be read as a scene comes in.
constexpr float kStandSeconds = 8;
/// The all-clear needs only a glance.
constexpr float kAllClearSeconds = 3;
constexpr float kFadeSeconds = 0.5f;
/// A disk on the edge of full fails one write and takes the next: writing is sound again once it has held
/// this long.
constexpr float kSoundAfterSeconds = 30;

constexpr const char* kAllClear = "存档恢复正常，本次游戏的进度都已保存";
constexpr const char* kUnreadable = "部分存档已损坏，已另行保留，这部分进度从头开始";
/// Each scene with controls at its foot keeps a room above them, which no control uses at any size.
constexpr const char* kRoom = "DeviceNoticeRoom";

std::string WhyNotWritten(WriteTrouble trouble) {
  switch (trouble) {
    case WriteTrouble::None: return "";
    case WriteTrouble::DiskFull: return "磁盘已满，游戏进度暂未保存，腾出空间后会自动保存";
    case WriteTrouble::Failing: return "存档暂时无法写入，游戏进度暂未保存，会一直重试";
  }
  return "";
}

}  // namespace

void ShowDeviceNotice() {
  Node* canvas = Scenes().Find("UIRoot");
  if (!canvas || canvas->Find("DeviceNotice")) return;
  Instantiate("Prefabs/DeviceNotice", canvas).Get<DeviceNotice>().Begin();
}

void DeviceNotice::Begin() {
  Node& notice = GetNode();
  foot_ = notice.At("bg").AnchoredPosition();
  HideCanvasGroup(&notice);
  OnSceneLoaded();
  const std::string unkept = Saves().WhyNotKept();
  const WriteTrouble trouble = Saves().Trouble().Get();
  for (const std::string& line : {Saves().WhatBefell(), Audio().WhyUnheard(), unkept}) {
    if (!line.empty()) Say(line, kStandSeconds);
  }
  if (unkept.empty()) OnTrouble(trouble);
  // A record may be found unreadable as the game comes in, or later, when what keeps it first reads it.
  Saves().Unreadable().Subscribe(*this, [this](int records) {
    if (records > 0 && !unreadableTold_) Say(kUnreadable, kStandSeconds);
    unreadableTold_ |= records > 0;
  });
  Scenes().OnSceneLoaded.Subscribe(*this, [this](const std::string&) { OnSceneLoaded(); });
  Saves().Trouble().OnChange(*this, [this](WriteTrouble now) { OnTrouble(now); });
}

void DeviceNotice::OnTrouble(WriteTrouble trouble) {
  if (trouble == WriteTrouble::None) {
    if (!told_.empty() && !allClear_.IsRunning()) {
      allClear_ = After(kSoundAfterSeconds, [this] {
        told_.clear();
        standing_.clear();
        Say(kAllClear, kAllClearSeconds);
      });
    }
    return;
  }
  allClear_.Stop();
  const std::string line = WhyNotWritten(trouble);
  if (told_.insert(line).second) Say(line, kStandSeconds);
}

void DeviceNotice::OnSceneLoaded() {
  const Node* room = Scenes().Find(kRoom);
  GetNode().At("bg").SetAnchoredPosition(room ? room->AnchoredPosition() : foot_);
}

void DeviceNotice::Say(const std::string& line, float seconds) {
  Node& notice = GetNode();
  standing_ = standing_.empty() ? line : standing_ + "\n" + line;
  notice.At("bg/Icon").Get<Image>().SetSprite(line == kAllClear ? "Icons/success" : "Icons/warning");
  notice.At("bg/Text").Get<Text>().SetText(standing_);
  notice.StopTweens();
  fade_.Stop();
  notice.BringToFront();
  // While it stands, a tap on it is a tap on what the player sees: the notice, which does nothing.
  ShowCanvasGroup(&notice, true);
  fade_ = After(seconds, [this] { Fade(); });
}

void DeviceNoticeFace::OnRelease(bool tapped) {
  if (!tapped) return;
  if (auto* notice = GetNode().InAncestors<DeviceNotice>()) notice->PutAway();
}

void DeviceNotice::PutAway() {
  if (!GetNode().Group().blocksRaycasts) return;
  fade_.Stop();
  Fade();
}

// From its first faded frame what lies beneath shows through, and takes the taps.
void DeviceNotice::Fade() {
  Node& notice = GetNode();
  notice.Group().blocksRaycasts = false;
  standing_.clear();
  tween::Fade(notice, 0, kFadeSeconds);
}

}  // namespace simmer
