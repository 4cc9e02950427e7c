/*
 * Picks portraits from the sprite library by number, at random or by a given id.
 */
#include "rewards/tickers/RandomAvatar.h"

#include "engine/App.h"
#include "engine/gfx/Assets.h"
#include "engine/gfx/SpriteLibrary.h"

namespace simmer {
namespace {

constexpr int kAvatars = 20;

const Sprite* FindAvatar(int id) { return Sprites().Find("Avatar/" + std::to_string(id)); }

}  // namespace

// The upper bound is exclusive, so the 1 added lets 20 be drawn.
int RandomAvatar::GetAvatarID() { return LooksChance().Range(1, kAvatars + 1); }

const Sprite* RandomAvatar::GetRandomAvatar() { return FindAvatar(GetAvatarID()); }

const Sprite* RandomAvatar::GetAvatarOnID(int id) {
  const Sprite* avatar = FindAvatar(id);
  // An unknown id may show a different portrait at each call.
  return avatar ? avatar : GetRandomAvatar();
}

}  // namespace simmer
