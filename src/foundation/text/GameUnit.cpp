/*
 * Formats amounts through one MUnit, built from the content on first use and held by the App.
 */
#include "foundation/text/GameUnit.h"

#include "engine/App.h"
#include "foundation/text/MUnit.h"

namespace simmer {

std::string GameUnit::Unit(double value, int bits) {
  return App::Current().Get<MUnit>([](void* memory) { new (memory) MUnit(Content()); }).ToUnit(value, bits);
}

}  // namespace simmer
