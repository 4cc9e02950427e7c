/*
 * Shows the OutLinePanel popup and then passes it 300 through SetInfo.
 */
#include "drive/Gallery.h"
#include "restaurant/offline/OutLinePanel.h"
#include "ui/panels/UIManager.h"

namespace simmer {

GALLERY(OutLinePanel) { UIManager::Instance().ShowPopUp<OutLinePanel>().SetInfo(300); }

}  // namespace simmer
