#pragma once

#include <functional>
#include <vector>

namespace simmer {

/// A manager of view records that has room for a notice of which ones deserve the player's attention.
template <class Key>
class IInfoTip {
 public:
  std::function<void(const std::vector<Key>&)> InfoTipCallback;
};

/// A manager whose view records come from a sheet.
class IExcelConfig {
 public:
  virtual ~IExcelConfig() = default;
  virtual void LoadConfig() = 0;
};

}  // namespace simmer
