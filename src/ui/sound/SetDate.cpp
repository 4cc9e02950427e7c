/*
 * The setters change the one shared Data in place and then save all of it under a single key, so
 * their callers need no SaveData.
 */
#include "ui/sound/SetDate.h"

#include "engine/AppServices.h"
#include "engine/core/Log.h"

namespace simmer {

SetDate::SetDate() { LoadData(); }

void SetDate::LoadData() { GetDate() = Saves().LoadOr<Data>(Localkey); }
void SetDate::SaveData() { Saves().Save(Localkey, GetDate()); }

void SetDate::SetTog(ToggleType type, bool on) {
  (type == ToggleType::MusicTog ? GetDate().isMusic : GetDate().isSound) = on;
  SaveData();
}

void SetDate::SetWeiChatIcon(const Picture& picture) {
  if (!picture) return;
  GetDate().icon = picture;
  SaveData();
  Log("设置微信头像");
}

}  // namespace simmer
