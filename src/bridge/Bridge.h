#pragma once

#include <functional>
#include <string>

#include "engine/host/Host.h"
#include "foundation/Singlton.h"

namespace simmer {

/// Hands a host to an App, which it must outlive. Its messages are delivered at the start of each frame.
void ConnectHost(App& app, Host& host);

/// Passes a message to the receiver that it names; one for an unknown receiver or method is logged.
void DeliverHostMessage(const HostMessage& message);

/// What the bridge needs from the layers above it. The app fills these in.
struct GameLinks : Singlton<GameLinks> {
  std::function<int()> playingLevel = [] { return 1; };
  std::function<double()> onlineMinutes = [] { return 0; };
  std::function<bool()> isLevelRunning = [] { return false; };
  std::function<bool(int step)> isGuideComplete = [](int) { return false; };

  Event<const std::string&> showToast;
  /// An advertisement is about to send the game to the background, so the return is not the player's own.
  Event<> skipNextAwaken;
  Event<> videoShown;
  Event<> videoClosed;
  /// A video of ModelAdControl was watched to the end, and its reward is about to be paid.
  Event<> countCompletedVideo;
  /// A video of AdControl was watched to the end, and its reward has been paid.
  Event<> afterRewardedVideo;
  /// Opens the restaurant's two-step red envelope.
  Event<const std::string& /*placement*/, Action /*onOpen*/> showRedEnvelope;
};

}  // namespace simmer
