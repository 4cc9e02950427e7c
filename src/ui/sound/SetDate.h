#pragma once

#include "engine/core/Fields.h"
#include "engine/gfx/Picture.h"
#include "foundation/Singlton.h"

namespace simmer {

enum class ToggleType { MusicTog, SoundTog };

/// The player's saved settings, loaded on first use.
class SetDate : public Singlton<SetDate> {
 public:
  struct Data {
    bool isMusic = true;
    bool isSound = true;
    Picture icon;
    SIMMER_FIELDS(isMusic, isSound, icon)
  };

  static constexpr std::string_view Localkey = "SetDate_Localkey";

  static void Init() { Instance(); }
  static void LoadData();
  static void SaveData();
  /// Call SaveData after changing it.
  static Data& GetDate() { return Instance().mdate_; }
  static void SetTog(ToggleType type, bool on);
  /// No picture changes nothing.
  static void SetWeiChatIcon(const Picture& picture);

 private:
  friend Singlton;
  SetDate();

  Data mdate_;
};

}  // namespace simmer
