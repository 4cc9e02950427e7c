#include "rewards/withdrawal/WithdrawRecordUI.h"

#include "bridge/ads/AdControl.h"
#include "engine/data/Numbers.h"
#include "rewards/account/RedWithdrawData.h"

namespace simmer {
namespace {

constexpr float kRefreshPauseSeconds = 5;

struct StateLook {
  const char* text;
  const char* icon;
};

StateLook LookOf(int state) {
  switch (state) {
    case RecordsData::kCrediting: return {"商家转账入账中", "Icons/clock"};
    case RecordsData::kReviewFailed: return {"商家转账审核失败", "Icons/failure"};
    case RecordsData::kUnderReview: return {"商家转账审核中", "Icons/clock"};
    default: return {"商家转账入账通知", "Icons/success"};
  }
}

}  // namespace

SIMMER_COMPONENT(WithdrawRecordUI);

void WithdrawRecordUI::Start() {
  AddOverrideListen(*btnClose, [this] { Hide(); });
  AddOverrideListen(*btnOther, [] {});
  AddOverrideListen(*btnRefresh, [this] { OnRefresh(); });
  AdControl::Instance().GetAndroidID([label = txtID](const std::string& id) {
    if (label) label->SetPlainText("用户ID：" + id);
  });
}

void WithdrawRecordUI::Show() {
  UIBase::Show();
  OnOpen(std::vector<RecordsData>());
}

void WithdrawRecordUI::OnOpen(const std::optional<std::vector<RecordsData>>& rec) {
  if (!rec) return;
  records = *rec;
  UpdateUI();
}

void WithdrawRecordUI::OnRefresh() {
  btnRefresh->SetInteractable(false);
  OnOpen(RedWithdrawData::Instance().redData.records);
  After(kRefreshPauseSeconds, [this] { btnRefresh->SetInteractable(true); });
}

void WithdrawRecordUI::UpdateUI() {
  txtNo->SetActive(records.empty());
  for (const auto& row : items) row->SetActive(false);
  for (int id = 0; const auto& record : records) AddOneRecord(id++, record.time, record.rmb, record.state);
  scrollView->ScrollTo(0);
}

void WithdrawRecordUI::AddOneRecord(int id, const std::string& time, float rmb, int state) {
  if (id >= std::ssize(items)) {
    items.push_back(item->Clone(&*content));
    AddOverrideListen(items.back()->Get<Button>(), [] {});
  }
  Node& row = *items[id];
  row.SetActive(true);
  row.Get<Text>("txtReward").SetText(Shortest(rmb));
  row.Get<Text>("txtTime").SetPlainText(time);
  row.Get<Text>("txtState").SetText(LookOf(state).text);
  row.Get<Image>("imgState").SetSprite(LookOf(state).icon);
}

}  // namespace simmer
