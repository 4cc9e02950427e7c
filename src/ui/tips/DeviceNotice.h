#pragma once

namespace simmer {

/// Says at the foot of the interface's canvas what the machine keeps from the game: saves that were found
/// damaged, that will not be kept, or that cannot be written for now, and sound that cannot be heard.
void ShowDeviceNotice();

}  // namespace simmer
