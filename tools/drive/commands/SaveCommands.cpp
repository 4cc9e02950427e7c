#include "drive/Command.h"
#include "engine/data/SaveStore.h"

namespace simmer {

DRIVE_ACTION(set) {
  if (driver.IsRunning()) throw EngineError("the game is running");
  const std::string key = arguments.Word();
  const auto fields = Json::Parse(arguments.Rest());
  if (!fields) throw EngineError("that is not JSON");
  SaveStore(driver.Saves()).Merge(key, *fields);
}

DRIVE_QUERY(record) {
  const std::string key = arguments.Word();
  if (driver.IsRunning()) return App::Current().Service<SaveStore>().Raw(key).value_or("null");
  return SaveStore(driver.Saves()).Raw(key).value_or("null");
}

}  // namespace simmer
