/*
 * Declares the queries through which callers read the restaurant's figures without knowing where
 * each is kept. DataGetMgr hands out an implementation as a const reference, and the queries are
 * const, so a caller can read through it but not write.
 */
#pragma once

#include <array>
#include <optional>
#include <string>

namespace simmer {

// Enough for returning a reference; a caller that reads the fields needs the full type from
// AttractSystem.h.
struct AttractInfo;

/// The restaurant's figures, as the main screen and the customers read them.
class IBaseMainPanelnfoGet {
 public:
  virtual ~IBaseMainPanelnfoGet() = default;

  virtual std::string Coin_Str(int decimals) const = 0;
  virtual double Coin() const = 0;
  virtual std::optional<std::string> AvatarSprite() const = 0;
  // Gives two results: the popularity is returned, and the maximum overwrites the argument.
  virtual int NowPoplarity(int& maxPopularity) const = 0;
  virtual std::string OutPutSpeed() const = 0;
  virtual float EarnAddition() const = 0;
  virtual float Rmb(int decimals) const = 0;
  virtual std::string RmbInfo(int decimals) const = 0;
  virtual bool Tip_task() const = 0;
  virtual bool Tip_LimitTimeRed() const = 0;
  virtual const AttractInfo& GetAttriatInfo() const = 0;
  virtual int PlayLevel() const = 0;
  virtual bool Tip_mainlineTask() const = 0;
  virtual bool ClientIsCanEnter() const = 0;
  virtual bool AdminClientIsCanEnter() const = 0;
  virtual int EnterClient() const = 0;
  virtual int AdminClient() const = 0;
  virtual int AttractClient() const = 0;
  virtual bool IsAttractClient() const = 0;
  virtual bool IsAdminClient() const = 0;
  virtual int RemainFood() const = 0;
  virtual float ClientEatSpeed() const = 0;
  /// The least and the most seconds before the next customer.
  virtual std::array<float, 2> ClientFlowTime() const = 0;
};

}  // namespace simmer
