/*
 * Keeps one user record in memory and hands out its fields by mutable reference, so callers read
 * and change it in place.
 */
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/gfx/Picture.h"
#include "foundation/Singlton.h"

namespace simmer::wexin {

/// This layer's saved user, loaded on first use.
class WeixinUserInfo : public Singlton<WeixinUserInfo> {
 public:
  struct Data {
    bool IsLogined = false;
    std::string Name;
    std::string AvatarUrl;
    std::string ID;
    Picture Avatar;
    SIMMER_FIELDS(IsLogined, Name, AvatarUrl, ID, Avatar)
  };

  WeixinUserInfo();

  static void Init() { Instance(); }
  static void SaveData();

  // Writing through these references changes memory only: call SaveData afterwards, or the change
  // is not kept for the next run.
  static bool& IsLogined() { return Instance().data_.IsLogined; }
  static std::string& Name() { return Instance().data_.Name; }
  static std::string& Url() { return Instance().data_.AvatarUrl; }
  static std::string& ID() { return Instance().data_.ID; }
  static Picture& Avatar() { return Instance().data_.Avatar; }

 private:
  Data data_;
};

}  // namespace simmer::wexin
