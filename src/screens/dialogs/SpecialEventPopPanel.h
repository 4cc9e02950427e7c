#pragma once

#include "screens/dialogs/BookingPanel.h"

namespace simmer {

struct FoodLookInfo;

/// The visitor's request to book the restaurant out. However it closes, the visitor leaves.
class SpecialEventPopPanel : public BookingPanel {
 public:
  struct Request {
    int mCandanID = 0;
    int mPeoples = 0;
  };

  static void SetPanelInfo(int id, int peoples) { App::Current().Get<Request>() = {id, peoples}; }

  void Show() override;
  void Hide() override;
  void SetDir(const FoodLookInfo& info);

 private:
  void Awake() override;
  void Accept();
};

}  // namespace simmer
