#pragma once

namespace simmer {

/// Fills the callbacks through which the interface toolkit and the bridge reach up into the game.
void ConnectLayers();

}  // namespace simmer
