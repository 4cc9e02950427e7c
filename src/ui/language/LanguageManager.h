#pragma once

#include "foundation/Singleton.h"

namespace simmer {

/// Texts that every screen shares, by language. None has been written.
struct LanguageConfig {
  static constexpr std::string_view g_cn_str1{}, g_en_str1{}, g_es_str1{}, g_de_str1{};
};

enum class SystemLanguage { Chinese, English, Estonian, French, German, Unknown };

/// Answers which language the device uses.
class LanguageManager : public Util::Singleton<LanguageManager> {
 public:
  SystemLanguage getLanguage() const;
  /// In either script.
  bool IsChinese() const { return getLanguage() == SystemLanguage::Chinese; }
};

}  // namespace simmer
