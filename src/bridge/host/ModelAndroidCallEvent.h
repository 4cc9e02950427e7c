#pragma once

#include "bridge/Callback.h"
#include "foundation/Singlton.h"

namespace simmer {

using CallDelegateMsg = Callback2;

/// The one pending action for each kind of answer. A request replaces it, so the answer reaches whoever asked
/// last.
struct ModelAndroidCallEvent : Singlton<ModelAndroidCallEvent> {
  /// Asks the host for the value of a key. Off Android the answer comes at once ("0" for "tx_video"), so the
  /// caller needs no case of its own for that.
  static void GetExtraParams(const std::string& key, CallDelegateMsg answer);

  CallDelegateMsg VideoCallMsg;
  CallDelegateMsg InitCallMsg;
  CallDelegateMsg ExtraParamsMsg;
};

}  // namespace simmer
