#pragma once

namespace simmer {

/// Where the saves cannot be kept, says so on the interface's canvas for a while as each scene comes in.
void ShowUnkeptSavesNotice();

}  // namespace simmer
