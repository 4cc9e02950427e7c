/*
 * Creates the shared runner on first demand, as a component on its own child node under the scene
 * root.
 */
#include "foundation/util/PublickIEnumerator.h"

#include "engine/core/Log.h"
#include "foundation/MonoSingleton.h"

namespace simmer {

PublickIEnumerator& PublickIEnumerator::Instace() {
  // A reference to the shared slot itself, so the assignment below stores the new runner for later
  // calls.
  Ref<PublickIEnumerator>& runner = InstanceOf<PublickIEnumerator>();
  if (!runner) runner = Scenes().Root().AddChild("PublickIEnumerator").Add<PublickIEnumerator>();
  return *runner;
}

void PublickIEnumerator::IENumerator_Start(std::string_view methodName, std::string_view) {
  Log("PublickIEnumerator has no routine named {}", methodName);
}

}  // namespace simmer
