#pragma once

#include "engine/host/Host.h"

namespace simmer {

/// Stands in where there is no Android. It shows no advertisement and pays no money, but it answers at once,
/// with success or with samples, so that no button waits for ever.
class DesktopHost : public Host {
 public:
  bool IsAndroid() const override { return false; }
  void Call(const std::string& method, const HostArguments& arguments) override;
};

}  // namespace simmer
