#pragma once

#include "foundation/Singleton.h"

namespace simmer {

enum class SystemLanguage { Chinese, English, Estonian, French, German, Unknown };

/// Answers which language the device uses.
class LanguageManager : public Util::Singleton<LanguageManager> {
 public:
  SystemLanguage getLanguage() const;
  /// In either script.
  bool IsChinese() const { return getLanguage() == SystemLanguage::Chinese; }
};

}  // namespace simmer
