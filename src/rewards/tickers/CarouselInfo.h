#pragma once

#include "engine/time/Tween.h"
#include "engine/ui/Text.h"

namespace simmer {

/// Slides six made-up prize winners sideways through a row of texts.
class CarouselInfo : public Component {
 public:
  struct InfoAttribute {
    std::string Name;
    std::string Dir;  ///< The prize.
  };

  /// Entries count from 1; an unknown one shows the first.
  void SetInfo(int index, Text& text) const;

  /// In the order of the slots where they now stand.
  std::vector<Ref<Text>> ShowInfoTexts;
  float MoveSpeed = 1;  ///< Slots a second.
  float StopTime = 2;
  SIMMER_BIND(Component, ShowInfoTexts, MoveSpeed, StopTime)

 private:
  void Start() override;
  void Advance();
  Tween SlideTo(Node& text, float x) const;

  std::vector<InfoAttribute> entries_;
  std::vector<float> slots_;
  int lastEntry_ = 0;
};

}  // namespace simmer
