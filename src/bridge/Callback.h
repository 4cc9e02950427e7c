#pragma once

#include <functional>
#include <string>

namespace simmer {

using Callback = std::function<void()>;
using Callback2 = std::function<void(const std::string&)>;

}  // namespace simmer
