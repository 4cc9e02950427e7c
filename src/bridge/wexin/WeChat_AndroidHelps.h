#pragma once

#include "bridge/wechat/WeChatReceiver.h"
#include "engine/host/Host.h"
#include "foundation/MonoSingleton.h"

// The second WeChat layer, with typed results and host methods of its own. The shipped scenes do not use it.
namespace simmer::wexin {

/// This layer's receiver, which exists only where a scene carries one.
class WeChat_AndroidHelps : public MonoSingleton<WeChat_AndroidHelps>, public WeChatReceiver {
 public:
  /// Only warns: the first layer's receiver holds the name from start-up on.
  static void Init();
  /// Replaces the pending pair and calls the host. With no receiver, or off Android, it fails at once.
  static void Request(const std::string& method, const HostArguments& arguments, Callback2 success,
                      Callback2 failure);

  bool IsWaiting() const { return CompleteCallback != nullptr; }
  void OnCompleteCallback(const std::string& text) override { Answer(CompleteCallback, text); }
  void OnFaildCallback(const std::string& text) override { Answer(FaildCallback, text); }

 private:
  void Answer(Callback2 action, const std::string& text);
};

}  // namespace simmer::wexin
