#pragma once

namespace simmer {

/// The place for rules that clean up old saves. No save needs any.
struct CleanData {};

}  // namespace simmer
