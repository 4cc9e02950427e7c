#pragma once

#include <map>
#include <string>

#include "foundation/Singlton.h"

namespace simmer {

/// A stopwatch by tag, which reports through IDebug.
class LogicRunTimeLog : public Singlton<LogicRunTimeLog> {
 public:
  /// A tag that is already running keeps its start.
  static void Begin(const std::string& tag);
  static void End(const std::string& tag);

 private:
  std::map<std::string, double> starts_;
};

}  // namespace simmer
