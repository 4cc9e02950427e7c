/*
 * Passes analytics events on to AdControl, either once for each key and label or on every call,
 * and keeps a saved table for each of the two ways. The constructor loads both tables and writes
 * them straight back, so both entries are stored from the first use on.
 */
#include "bridge/analytics/UmengDisMgr.h"

#include "bridge/ads/AdControl.h"
#include "engine/AppServices.h"
#include "engine/core/Log.h"

namespace simmer {

namespace {

constexpr std::string_view kSentOnceKey = "GAME_UMENGDISMGR_KEY";
constexpr std::string_view kSendCountsKey = "GAME_UMENGDISMGR_KEY2";
constexpr std::string_view kMissingKey = "埋点key为null";

void Send(std::string_view mode, const std::string& key, const UmengDisMgr::Label& label) {
  Log("埋点:{}:{}_{}", mode, key, label.value_or(""));
  label ? AdControl::Instance().SendEvent(key, *label) : AdControl::Instance().SendEvent(key);
}

}  // namespace

UmengDisMgr::UmengDisMgr() {
  sentOnce_ = Saves().LoadOr(kSentOnceKey, sentOnce_);
  sendCounts_ = Saves().LoadOr(kSendCountsKey, sendCounts_);
  Saves().Save(kSentOnceKey, sentOnce_);
  Saves().Save(kSendCountsKey, sendCounts_);
}

void UmengDisMgr::CountOnPeoples(const std::string& key, const Label& table) {
  if (key.empty()) return WriteLog(kMissingKey);
  // The mark is set and its earlier value tested in one step: the first call finds false and goes
  // on to send, a repeat finds true and stops.
  if (std::exchange(sentOnce_[key + table.value_or("")], true)) return;
  Send("打点人数", key, table);
  Saves().Save(kSentOnceKey, sentOnce_);
}

void UmengDisMgr::CountOnNumber(const std::string& key, const Label& table) {
  if (key.empty()) return WriteLog(kMissingKey);
  // The tally is by key alone, whatever the label.
  ++sendCounts_[key];
  Send("打点次数", key, table);
  Saves().Save(kSendCountsKey, sendCounts_);
}

}  // namespace simmer
