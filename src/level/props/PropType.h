#pragma once

namespace simmer {

/// The dice, the hammer and the prop box.
enum class PropType { Shaizi, Chuizi, DaoJuHe };

/// What is fixed about a prop.
struct PropInfo {
  const char* name;
  const char* instruction;
  const char* video;
  const char* useSound;
  const char* useEvent;
};

constexpr PropInfo InfoOf(PropType type) {
  constexpr PropInfo kProps[] = {
      {"骰子", "点击棋盘任意处来重置所有方块的位置", "dj_tz_video", "use_dice_sfx", "xc_tz_use"},
      {"锤子", "点击方块或障碍来消除它！", "dj_cz_video", "use_hammer", "xc_cz_use"},
      {"道具盒", "点击棋盘任意处，随机使3个方块变成\n火箭、炸弹、彩球各一个", "dj_djh_video",
       "use_propbox_sfx", "xc_djh_use"},
  };
  return kProps[static_cast<int>(type)];
}

}  // namespace simmer
