/*
 * Forwards each call straight to the preferences service and holds no state of its own, so values
 * written here and values written through Prefs() directly share the same keys. A getter hands its
 * fallback on with the key and adds no check.
 */
#pragma once

#include "engine/AppServices.h"

namespace simmer {

/// Longer names for what `Prefs()` does.
struct PlayerPrefsExtension {
  using Key = std::string_view;

  static int GetPlayerPrefsInt(Key key, int fallback) { return Prefs().GetInt(key, fallback); }
  static float GetPlayerPrefsFloat(Key key, float fallback) { return Prefs().GetFloat(key, fallback); }
  static std::string GetPlayerPrefsString(Key key, std::string fallback) {
    return Prefs().GetString(key, fallback);
  }
  static void SetPlayerPrefsInt(Key key, int value) { Prefs().SetInt(key, value); }
  static void SetPlayerPrefsFloat(Key key, float value) { Prefs().SetFloat(key, value); }
  static void SetPlayerPrefsString(Key key, const std::string& value) { Prefs().SetString(key, value); }
  static void DelateKey(Key key) { Prefs().DeleteKey(key); }
};

}  // namespace simmer
