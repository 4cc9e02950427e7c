#include "engine/core/Log.h"

#include <cstdio>

namespace simmer {

void WriteLog(std::string_view line) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace simmer
