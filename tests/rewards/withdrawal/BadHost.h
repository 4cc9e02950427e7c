#pragma once

#include "drive/Screen.h"
#include "drive/UnrulyHost.h"
#include "ui/panels/UIBase.h"

namespace simmer {

/// A host that answers wrongly, late, out of order, twice or never while the game plays on, and fails the
/// test on a reward, progress or booking that its answers, taken in order, do not entitle the player to. The
/// test draws its own chances from the same stream.
struct BadHost {
  BadHost(Driver& game, std::uint64_t seed) : game(game), random(seed), host(game.host, random) {}

  void Serve(double seconds) {
    for (const double end = GameTime() + seconds; GameTime() < end; game.Frame()) host.Serve();
  }

  /// Hides every panel but that one, such as a result or a notice that came up over it.
  static void HideAllBut(std::string_view panel) {
    for (UIBase* showing : ShowingPanels()) {
      if (showing->GetNode().name != panel) showing->Hide();
    }
  }

  Driver& game;
  Random random;
  UnrulyHost host;
};

}  // namespace simmer
