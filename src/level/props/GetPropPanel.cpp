/*
 * Presents one prop and the number that a video gives, and passes both buttons on to the opener's
 * actions. ShowPropType and AddListenToBtn are separate steps, and neither shows the panel.
 * Closing is up to the actions.
 */
#include "level/props/GetPropPanel.h"

#include "foundation/util/ActiveExtension.h"
#include "level/props/GameScenseData.h"

namespace simmer {

SIMMER_COMPONENT(GetPropPanel);

void GetPropPanel::Start() {
  CloseBtn->AddListener([this] { CloseBtn_Button_Logic(); });
  VideoBtn->AddListener([this] { VideoBtn_Button_Logic(); });
}

// The hammer has the value 1, so it takes the second picture, "x3" and "获取3个锤子道具". `pictures`
// needs an entry for every prop, as `at` throws beyond its end.
void GetPropPanel::ShowPropType(PropType type) {
  const PropInfo info = InfoOf(type);
  icon->SetSprite(pictures.at(static_cast<size_t>(type)));
  title->SetText(info.name);
  amountText->SetText("x{}", GameScenseData::kPropsPerVideo);
  Dir->SetText("获取{}个{}道具", GameScenseData::kPropsPerVideo, info.name);
  usageText->SetText(info.instruction);
}

void GetPropPanel::AddListenToBtn(Action clickClose, Action clickvideo) {
  mCallback_close = std::move(clickClose);
  mCallback_video = std::move(clickvideo);
}

void GetPropPanel::CloseBtn_Button_Logic() { RunAction(mCallback_close); }

void GetPropPanel::VideoBtn_Button_Logic() { RunAction(mCallback_video); }

}  // namespace simmer
