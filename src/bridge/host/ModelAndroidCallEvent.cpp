/*
 * Stores the action before asking, since off Android the answer arrives before CallAndroidFunc
 * returns.
 */
#include "bridge/host/ModelAndroidCallEvent.h"

#include "bridge/host/AndroidApiExtension.h"

namespace simmer {

void ModelAndroidCallEvent::GetExtraParams(const std::string& key, CallDelegateMsg answer) {
  Instance().ExtraParamsMsg = std::move(answer);
  AndroidApiExtension::CallAndroidFunc("GetExtraParams", {key});
}

}  // namespace simmer
