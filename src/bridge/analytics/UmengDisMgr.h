#pragma once

#include <optional>
#include <string>

#include "engine/data/OrderedMap.h"
#include "foundation/Singlton.h"

namespace simmer {

/// The gate for analytics events, each a key and an optional label.
class UmengDisMgr : public Singlton<UmengDisMgr> {
 public:
  using Label = std::optional<std::string>;

  UmengDisMgr();

  /// Counts players: sends once per installation for each key and label.
  void CountOnPeoples(const std::string& key, const Label& table = {});
  void CountOnPeoples(const std::string& key, int table) { CountOnPeoples(key, std::to_string(table)); }
  /// Counts occurrences: sends every time.
  void CountOnNumber(const std::string& key, const Label& table = {});
  void CountOnNumber(const std::string& key, int table) { CountOnNumber(key, std::to_string(table)); }

 private:
  OrderedMap<std::string, bool> sentOnce_;
  OrderedMap<std::string, int> sendCounts_;
};

}  // namespace simmer
