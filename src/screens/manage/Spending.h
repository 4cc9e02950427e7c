#pragma once

#include <string>
#include <string_view>

namespace simmer {

class Node;

// What the fixture, dish and staff screens share.

/// What is bought, numbered as the main quest line counts it.
enum class Purchase { Fixture = 11, Research, DishLevel, StaffLevel };

inline constexpr std::string_view kPopularityShort = "人气不足！购买家具和火锅获取人气!";
/// As a toast, this opens the offer of coins.
inline constexpr std::string_view kCoinsShortTip = "钞票不足~";

/// Popularity counts only in variant 1.
bool UsesPopularity();
bool LacksPopularity(double needed);
/// The coins that the player is short of that price; 0 when there are enough.
double Shortfall(double price);
/// A price as buttons write it.
std::string PriceText(double price);
void CountForQuest(Purchase purchase);

/// Ticks or crosses a row of the style `condition`.
void MarkCondition(const Node& row, bool met);

}  // namespace simmer
