/*
 * Routes a host answer to one of two actions by method name, and splits a login answer into its
 * fields.
 */
#include "bridge/wechat/WeChatReceiver.h"

namespace simmer {

bool WeChatReceiver::Receive(std::string_view method, const std::string& text) {
  if (method != kSuccessMethod && method != kFailureMethod) return false;
  method == kSuccessMethod ? OnCompleteCallback(text) : OnFaildCallback(text);
  return true;
}

std::optional<LoginAnswer> LoginAnswer::Parse(const std::string& text) {
  const std::size_t last = text.rfind('#');
  // At 0, last - 1 would wrap round and the second search would find the same "#" again.
  if (last == text.npos || last == 0) return std::nullopt;
  const std::size_t middle = text.rfind('#', last - 1);
  if (middle == text.npos) return std::nullopt;
  return LoginAnswer{text.substr(0, middle), text.substr(middle + 1, last - middle - 1),
                     text.substr(last + 1)};
}

}  // namespace simmer
