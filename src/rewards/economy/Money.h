#pragma once

namespace simmer {

/// Red coins and piggy coins alike.
constexpr int kCoinsPerYuan = 10000;

constexpr int CoinsOf(float yuan) { return static_cast<int>(yuan * kCoinsPerYuan); }
constexpr float YuanOf(int coins) { return static_cast<float>(coins) / kCoinsPerYuan; }

}  // namespace simmer
