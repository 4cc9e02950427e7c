#include <gtest/gtest.h>

#include "platform/SdlWindow.h"

namespace simmer {
namespace {

/// Sets the variables for as long as it lives; an empty value unsets one.
class Environment {
 public:
  explicit Environment(std::map<std::string, std::string> values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      old_.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
      Set(name, value.empty() ? std::nullopt : std::optional(value));
    }
  }
  Environment(const Environment&) = delete;
  ~Environment() {
    for (const auto& [name, value] : old_) Set(name, value);
  }

 private:
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }

  std::map<std::string, std::optional<std::string>> old_;
};

// Without a display SDL falls back on its offscreen driver, and the game would run on, unseen.
TEST(SdlWindowTest, ADriverThatShowsNothingIsTakenOnlyWhenItIsNamed) {
  for (const std::string named : {"", "offscreen", "x11,offscreen"}) {
    const Environment environment({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", named}});
    if (named.empty()) {
      EXPECT_THROW(SdlWindow("咕嘟小馆"), NoDisplay);
    } else {
      EXPECT_NO_THROW(SdlWindow("咕嘟小馆")) << named;
    }
  }
}

}  // namespace
}  // namespace simmer
