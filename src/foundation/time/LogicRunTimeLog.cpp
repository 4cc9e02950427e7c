#include "foundation/time/LogicRunTimeLog.h"

#include "engine/AppServices.h"
#include "engine/data/Numbers.h"
#include "foundation/IDebug.h"

namespace simmer {

namespace {

// RealTime moves only between frames, and what is timed mostly lies within one.
double Milliseconds() { return (Clock().UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds(); }

}  // namespace

void LogicRunTimeLog::Begin(const std::string& tag) { Instance().starts_.try_emplace(tag, Milliseconds()); }

void LogicRunTimeLog::End(const std::string& tag) {
  const auto start = Instance().starts_.extract(tag);
  if (!start) return;
  const double elapsed = Milliseconds() - start.mapped();
  IDebug::Log(tag + ":运行时间:" + (elapsed < 1 ? "小于1ms" : Fixed(elapsed, 1) + "ms"));
}

}  // namespace simmer
