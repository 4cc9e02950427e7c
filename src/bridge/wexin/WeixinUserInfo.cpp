/*
 * Loads the user record from the save store on construction and writes it back only in SaveData.
 */
#include "bridge/wexin/WeixinUserInfo.h"

#include "engine/AppServices.h"

namespace simmer::wexin {

constexpr std::string_view kSaveKey = "WeixinUserInfo_data_key";

WeixinUserInfo::WeixinUserInfo() : data_(Saves().LoadOr<Data>(kSaveKey)) {}

void WeixinUserInfo::SaveData() { Saves().Save(kSaveKey, Instance().data_); }

}  // namespace simmer::wexin
