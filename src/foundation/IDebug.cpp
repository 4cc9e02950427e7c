/*
 * Writes a message only when the running build is marked as a development one.
 */
#include "foundation/IDebug.h"

#include "engine/App.h"

namespace simmer {

void IDebug::Print(std::string_view message) {
  if (Build().development) WriteLog(message);
}

}  // namespace simmer
