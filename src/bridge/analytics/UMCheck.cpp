/*
 * Keeps running counts of analytics events, by key and by key with label, and saves the whole
 * mirror after each count. The static functions work on the single instance, whose constructor
 * loads the stored counts, so counting carries on from one run to the next.
 */
#include "bridge/analytics/UMCheck.h"

#include "engine/AppServices.h"
#include "engine/core/Log.h"

namespace simmer {

namespace {

constexpr std::string_view kSaveKey = "UmengSave.dat";
constexpr float kPrintDelay = 0.5f;

}  // namespace

UMCheck::UMCheck() : umengSave_(Saves().LoadOr<UmengSave>(kSaveKey)) {}

void UMCheck::Init() {
  if (Saves().Has(kSaveKey)) Instance().After(kPrintDelay, printJson);
}

void UMCheck::SaveUmeng(const std::string& key) {
  ++Instance().umengSave_.umengKey[key];
  SaveUmengLocalData();
}

void UMCheck::SaveUmeng(const std::string& key, const std::string& label) {
  // A labelled event is tallied here alone and does not raise the plain count of its key.
  ++Instance().umengSave_.umengKeyLabel[key][label];
  SaveUmengLocalData();
}

void UMCheck::SaveUmengLocalData() { Saves().Save(kSaveKey, Instance().umengSave_); }

// The labels come in two halves because a phone's log cuts long lines off.
void UMCheck::printJson() {
  const UmengSave& mirror = Instance().umengSave_;
  const Json::Object labelled = ToJson(mirror.umengKeyLabel).AsObject();
  // With five keys the first line gets two and the second three.
  const auto middle = labelled.begin() + std::ssize(labelled) / 2;
  Log("获取埋点日志:False");
  Log("key:{}", ToJson(mirror.umengKey).Dump());
  Log("keylabel1:{}", Json(Json::Object(labelled.begin(), middle)).Dump());
  Log("keylabel2:{}", Json(Json::Object(middle, labelled.end())).Dump());
}

}  // namespace simmer
