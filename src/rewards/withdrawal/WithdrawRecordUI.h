#pragma once

#include <optional>

#include "rewards/account/RecordsData.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// A list of withdrawals. It opens empty, and its opener hands it the records.
class WithdrawRecordUI : public UIBase {
 public:
  void Show() override;
  /// No list changes nothing.
  void OnOpen(const std::optional<std::vector<RecordsData>>& rec);
  /// Shows the red-envelope account's records, whichever were shown.
  void OnRefresh();
  void UpdateUI();

  std::vector<RecordsData> records;

  Ref<Button> btnClose, btnOther, btnRefresh;
  Ref<Text> txtID, txtNo;
  Ref<Node> content, item;
  Ref<ScrollView> scrollView;
  SIMMER_BIND(UIBase, btnClose, btnOther, btnRefresh, txtID, txtNo, content, item, scrollView)

 private:
  void Start() override;
  void AddOneRecord(int id, const std::string& time, float rmb, int state);

  std::vector<Ref<Node>> items;
};

}  // namespace simmer
