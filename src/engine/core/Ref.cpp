/*
 * Turns the use of an empty Ref into an EngineError that names the Ref's type.
 */
#include "engine/core/Ref.h"

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

namespace simmer {

void ThrowEmptyRef(const std::type_info& ref) { throw EngineError("use of an empty {}", TypeName(ref)); }

}  // namespace simmer
