#pragma once

#include <string>
#include <string_view>

namespace simmer {

struct Config_Dishes;
struct Sprite;

/// A dish as the screens and the customers see it.
struct FoodLookInfo {
  static constexpr int TimeRatio = 60;  ///< Seconds in a unit of research time.
  static constexpr int kMaxLv = 3;
  static constexpr std::string_view mBasePath = "ManagePanel/hotPot/";

  static FoodLookInfo FromRow(const Config_Dishes& row);

  /// The selling price.
  double GetPrice(int nowLv) const;
  double GetPrice() const { return GetPrice(Lv); }
  bool IsMaxLv() const { return Lv >= kMaxLv; }
  /// 0 at the top level.
  double GetNextLvNeedCoins() const { return Lv == 1 || Lv == 2 ? NeedCoins * FactorOf(Lv + 1) : 0; }
  int GetSeconds() const { return ResearchTime * TimeRatio; }
  const simmer::Sprite* GetSprite();
  /// Whether the saved research state differs from this one; `apply` takes it over, but not the level.
  bool DataIsUpdate(bool apply);

  int ID = 0;
  std::string SpriteID;
  std::string Name;
  std::string Dir;
  std::string Tip;
  double Price = 0;      ///< At level 1.
  double NeedCoins = 0;  ///< The price of the research.
  double RewardPopularity = 0;
  double NeedPopularity = 0;
  int NeedChushiLv = 0;  ///< The chef level needed for the research.
  int ResearchTime = 0;  ///< Minutes.
  int needFood = 0;
  bool IsUnlock = false;  ///< The research has started.
  int Lv = 1;
  bool IsCanUse = false;  ///< The research has finished.
  const simmer::Sprite* Sprite = nullptr;

 private:
  /// What a level multiplies the selling price by, and the research price to reach it.
  static double FactorOf(int lv) { return lv == 3 ? 2 : lv == 2 ? 1.5 : 1; }
};

}  // namespace simmer
