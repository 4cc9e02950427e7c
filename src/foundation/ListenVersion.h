#pragma once

#include "engine/scene/Component.h"

namespace simmer {

/// Shows its node in one build variant only: `component="ListenVersion" Version="1"`.
class ListenVersion : public Component {
 public:
  enum class State { Show, Hide };

  int Version = 0;
  State MState = State::Show;
  SIMMER_BIND(Component, Version, MState)

 private:
  void Awake() override;
};

inline bool ParseValue(std::string_view text, ListenVersion::State& state) {
  return ParseChoice(text, state, {"Show", "Hide"});
}

}  // namespace simmer
