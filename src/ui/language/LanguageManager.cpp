/*
 * Matches the device's language code against a list in the enumerators' order: "et", at index 2,
 * gives Estonian. Unknown is the preset.
 */
#include "ui/language/LanguageManager.h"

#include "engine/core/DeviceLocale.h"
#include "engine/scene/Attributes.h"

namespace simmer {

SystemLanguage LanguageManager::getLanguage() const {
  SystemLanguage language = SystemLanguage::Unknown;
  ParseChoice(App::Current().Get<DeviceLocale>().language, language, {"zh", "en", "et", "fr", "de"});
  return language;
}

}  // namespace simmer
