#pragma once

#include <string>
#include <typeinfo>

namespace simmer {

/// A class's name as content spells it: without "simmer::", and with dots between other namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace simmer
