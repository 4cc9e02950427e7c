#pragma once

#include <string>
#include <string_view>

namespace simmer {

class SaveStore;

/// Single numbers and texts by key. They live in the save store as "prefs/<key>", and so commit with the
/// records. A key that is missing reads as the fallback; so does one of another kind, which is kept aside.
class Preferences {
 public:
  explicit Preferences(SaveStore& store) : store_(store) {}

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, const std::string& value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);

 private:
  SaveStore& store_;
};

}  // namespace simmer
