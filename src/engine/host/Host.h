#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace simmer {

/// The host's method must take exactly these types.
using HostArgument = std::variant<std::string, int, std::int64_t, bool, float, std::vector<std::int64_t>>;
using HostArguments = std::vector<HostArgument>;

/// What the host sends to a method of a receiver in the game.
struct HostMessage {
  std::string receiver;
  std::string method;
  std::string text;
};

/// The application that the game runs inside. It is called by method name, and answers with messages.
class Host {
 public:
  virtual ~Host() = default;

  virtual bool IsAndroid() const = 0;
  /// Returns at once. A method that is missing or fails is logged.
  virtual void Call(const std::string& method, const HostArguments& arguments) = 0;

  /// Queues a message for delivery between frames. Any thread may call it.
  void Post(HostMessage message);
  std::optional<HostMessage> NextMessage();

 private:
  std::mutex mutex_;
  std::deque<HostMessage> messages_;
};

}  // namespace simmer
