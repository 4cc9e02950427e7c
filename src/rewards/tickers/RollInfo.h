#pragma once

#include "engine/ui/Text.h"

namespace simmer {

/// Rolls made-up withdrawals upwards through its text children, lighting the third from the bottom.
class RollInfo : public Component {
 public:
  void SetName(Text& text) const;
  /// An amount in yuan: mostly the first, otherwise any other.
  std::string GetJine() const;

  Color ShowColor = Color::Hex(0x000000);
  Color DefaultColor = Color::Hex(0x727272);
  Vec2 TopScale{0.8f, 0.8f};
  Vec2 CenterScale{1, 1};
  float LoopTimeDistance = 1.5f;
  float MoveTime = 0.5f;
  std::string mInsetStr = "*";
  std::vector<float> mJinE{0.3f, 0.4f, 0.5f, 20, 50, 100};
  SIMMER_BIND(Component, ShowColor, DefaultColor, TopScale, CenterScale, LoopTimeDistance, MoveTime,
              mInsetStr, mJinE)

 private:
  void Start() override;
  void Roll();
  void SendToBottom(Node& line);
  bool IsLit(int slot) const;

  /// The lines' places, from the top.
  std::vector<Vec2> slots_;
};

}  // namespace simmer
