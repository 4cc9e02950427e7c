/*
 * Shows the gift of food and passes its three buttons on to actions that the opener supplies. The
 * actions are looked up at the tap, so AddListen may come before or after Start, and a later call
 * replaces them.
 */
#include "restaurant/offline/OutLinePanel.h"

#include "foundation/util/ActiveExtension.h"
#include "ui/UIExtension.h"

namespace simmer {

SIMMER_COMPONENT(OutLinePanel);

void OutLinePanel::Start() {
  // Goes through the virtual method, so a subclass can change what the button does.
  AddOverrideListen(*Getbtn_Button, [this] { Getbtn_Button_Logic(); });
  AddOverrideListen(*VideoBtn_Button, [this] { VideoBtn_Button_Logic(); });
  AddOverrideListen(*exitBtn_Button, [this] { exitBtn_Button_Logic(); });
}

void OutLinePanel::SetInfo(int addfoods, const std::string& dirs) {
  Foods_Text->SetText("+{}", addfoods);
  if (!dirs.empty()) describe_Text->SetText(dirs);
}

void OutLinePanel::AddListen(Action close, Action video, Action get) {
  mcallback_exit = std::move(close);
  mcallback_Video = std::move(video);
  mcallback_get = std::move(get);
}

void OutLinePanel::Getbtn_Button_Logic() { RunAction(mcallback_get); }
void OutLinePanel::VideoBtn_Button_Logic() { RunAction(mcallback_Video); }
void OutLinePanel::exitBtn_Button_Logic() { RunAction(mcallback_exit); }

}  // namespace simmer
