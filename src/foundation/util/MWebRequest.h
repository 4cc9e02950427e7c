#pragma once

#include <functional>
#include <string>

#include "foundation/Singlton.h"

namespace simmer {

class MWebRequest : public Singlton<MWebRequest> {
 public:
  static void AutoInit() { Instance(); }

  /// Gives the body and true for any completed exchange, whatever its status, or else the error and false.
  void GetWWW(const std::string& url, std::function<void(const std::string&, bool)> callback);
};

}  // namespace simmer
