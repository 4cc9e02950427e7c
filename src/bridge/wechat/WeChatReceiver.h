#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bridge/Callback.h"

namespace simmer {

/// The pending pair of actions that the host's WeChat answers go to. An answer does not say which request it
/// belongs to.
class WeChatReceiver {
 public:
  static constexpr const char* kName = "WeChat_AndroidHelps";
  static constexpr const char* kSuccessMethod = "OnCompleteCallback";
  static constexpr const char* kFailureMethod = "OnFaildCallback";

  /// False when there is no such answer method.
  bool Receive(std::string_view method, const std::string& text);
  virtual void OnCompleteCallback(const std::string& text) = 0;
  virtual void OnFaildCallback(const std::string& text) = 0;

 protected:
  ~WeChatReceiver() = default;

  Callback2 CompleteCallback;
  Callback2 FaildCallback;
};

/// The answer to a WeChat login: "nickname#avatar address#id".
struct LoginAnswer {
  /// Empty when a field is missing. Only the nickname may hold a "#".
  static std::optional<LoginAnswer> Parse(const std::string& text);

  std::string name;
  std::string avatarUrl;
  std::string id;
};

}  // namespace simmer
