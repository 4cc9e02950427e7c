/*
 * Answers the engine's questions about its machine by asking the system anew each time.
 */
#pragma once

#include "engine/host/Device.h"

namespace simmer {

class SdlDevice : public Device {
 public:
  Info Describe() const override;
  void Vibrate() override;
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
};

}  // namespace simmer
