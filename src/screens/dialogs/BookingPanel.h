#pragma once

#include "ui/panels/UIBase.h"

namespace simmer {

/// What the guests' booking requests share: a request, two ways to decline it and a video to accept.
class BookingPanel : public UIBase {
 public:
  Ref<Button> CloseBtn;
  Ref<Button> VideoBtn;
  Ref<Button> CancelBtn;
  Ref<Text> Dir;
  SIMMER_BIND(UIBase, CloseBtn, VideoBtn, CancelBtn, Dir)

 protected:
  /// These two run after the dialog has hidden.
  Action mCallback_closebtn;
  Action mCallback_CancelBtn;
  Action mCallback_videobtn;

 private:
  void Start() override;
  void Decline(const Action& then);
};

}  // namespace simmer
