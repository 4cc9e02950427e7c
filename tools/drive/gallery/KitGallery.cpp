/*
 * Stages the loading curtain with its mask shown, for its picture.
 */
#include "drive/Gallery.h"
#include "ui/curtain/LoadingPanel.h"

namespace simmer {

GALLERY(LoadingPanel) { UIManager::Instance().ShowPopUp<LoadingPanel>().ShowMask(); }

}  // namespace simmer
