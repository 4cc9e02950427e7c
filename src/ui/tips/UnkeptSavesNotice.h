#pragma once

namespace simmer {

/// Where the saves cannot be kept, says so on the interface's canvas for the rest of the run.
void ShowUnkeptSavesNotice();

}  // namespace simmer
