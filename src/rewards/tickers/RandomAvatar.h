#pragma once

namespace simmer {

struct Sprite;

/// The portraits "Avatar/1" to "Avatar/20".
struct RandomAvatar {
  static int GetAvatarID();
  static const Sprite* GetRandomAvatar();
  /// A random one when there is no such portrait.
  static const Sprite* GetAvatarOnID(int id);
};

}  // namespace simmer
