/*
 * Turns the recorded calls into JSON text, one array per call with the method first and its
 * arguments after, and empties the record.
 */
#include "engine/host/ScriptedHost.h"

#include "engine/data/Records.h"

namespace simmer {

std::string ScriptedHost::TakeCalls() {
  Json::Array list;
  for (const auto& [method, arguments] : std::exchange(calls, {})) {
    Json::Array call{Json(method)};
    for (const HostArgument& argument : arguments) {
      call.push_back(std::visit([](const auto& value) { return ToJson(value); }, argument));
    }
    list.emplace_back(std::move(call));
  }
  return Json(std::move(list)).Dump();
}

}  // namespace simmer
