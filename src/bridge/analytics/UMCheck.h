#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/data/OrderedMap.h"
#include "foundation/Singlton.h"

namespace simmer {

struct UmengSave {
  using Counts = OrderedMap<std::string, int>;

  OrderedMap<std::string, Counts> umengKeyLabel;
  Counts umengKey;
  SIMMER_FIELDS(umengKeyLabel, umengKey)
};

/// A saved mirror of the analytics events that were sent, for checking them. It is read on first use, so an
/// event that comes before Init adds to the stored counts.
class UMCheck : public Singlton<UMCheck> {
 public:
  UMCheck();

  /// Logs a stored mirror shortly after start-up.
  static void Init();
  static void SaveUmeng(const std::string& key);
  static void SaveUmeng(const std::string& key, const std::string& label);
  static void SaveUmengLocalData();
  static void printJson();

 private:
  UmengSave umengSave_;
};

}  // namespace simmer
