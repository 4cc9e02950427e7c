#pragma once

#include <string_view>

#include "foundation/Singlton.h"

namespace simmer {

class Node;

/// Plays cues by name, as far as the player's settings allow.
class MusicManager : public Singlton<MusicManager> {
 public:
  void PlayMusic(std::string_view musicID);
  void PlaySFX(std::string_view sfxid);
  /// Has nothing to do: a button gets its sound from AddOverrideListen.
  void ButtonAddSound(Node&) {}
};

}  // namespace simmer
