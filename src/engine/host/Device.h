#pragma once

#include <string>

namespace simmer {

/// The phone or computer that the game runs on.
class Device {
 public:
  enum class Type { Unknown, Handheld, Console, Desktop };

  struct Info {
    Type type = Type::Unknown;
    std::string model;
    std::string name;
    std::string operatingSystem;
    std::string uniqueId;
    std::string dataPath;
  };

  virtual ~Device() = default;

  virtual Info Describe() const = 0;
  /// One short buzz, where there is something to buzz with.
  virtual void Vibrate() = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
};

}  // namespace simmer
