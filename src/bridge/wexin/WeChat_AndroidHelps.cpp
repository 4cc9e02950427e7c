/*
 * Keeps one pending pair of actions for the host's next answer.
 */
#include "bridge/wexin/WeChat_AndroidHelps.h"

#include "bridge/host/AndroidApiExtension.h"
#include "foundation/IDebug.h"
#include "foundation/util/ActiveExtension.h"

namespace simmer::wexin {

SIMMER_COMPONENT(WeChat_AndroidHelps);

void WeChat_AndroidHelps::Init() { IDebug::LogWarning("警告:场景中已经存在了该对象"); }

void WeChat_AndroidHelps::Request(const std::string& method, const HostArguments& arguments,
                                  Callback2 success, Callback2 failure) {
  WeChat_AndroidHelps* receiver = Existing();
  if (!receiver || !AndroidApiExtension::IsAndroid()) return RunAction(failure, "");
  receiver->CompleteCallback = std::move(success);
  receiver->FaildCallback = std::move(failure);
  AndroidApiExtension::CallAndroidFunc(method, arguments);
}

void WeChat_AndroidHelps::Answer(Callback2 action, const std::string& text) {
  IDebug::Log("安卓回调:" + text);
  // The pair is cleared before the action runs, so a request made from within the action keeps the
  // pair it sets. This is why the action comes as a copy: clearing would otherwise empty it too.
  CompleteCallback = FaildCallback = nullptr;
  RunAction(action, text);
}

}  // namespace simmer::wexin
