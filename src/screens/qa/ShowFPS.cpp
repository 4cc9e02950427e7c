/*
 * Counts frames and shows their average rate whenever more than Update_Interval seconds have
 * passed.
 */
#include "screens/qa/ShowFPS.h"

#include "engine/data/Numbers.h"

namespace simmer {

SIMMER_COMPONENT(ShowFPS);

void ShowFPS::Start() {
  constexpr int kFrameRate = 60;
  App::Current().targetFrameRate = kFrameRate;
  m_lastInterval = RealTime();
  ShowRate(0);
}

void ShowFPS::Update() {
  ++m_frames;
  const double elapsed = RealTime() - m_lastInterval;
  if (elapsed <= Update_Interval) return;
  // Reads the count and resets it in one step: 31 frames in 0.52 seconds show 59.62.
  ShowRate(std::exchange(m_frames, 0) / elapsed);
  m_lastInterval = RealTime();
}

void ShowFPS::ShowRate(double framesPerSecond) const {
  GetNode().Get<Text>().SetText("FPS:{}", Fixed(framesPerSecond, 2));
}

}  // namespace simmer
