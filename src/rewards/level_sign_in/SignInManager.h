/*
 * Declares the shared holder of the sign-in record, which stays empty until it is loaded.
 */
#pragma once

#include "foundation/Singlton.h"
#include "rewards/level_sign_in/ISignInMgr.h"

namespace simmer {

/// The level mode's daily sign-in.
class SignInManager : public Singlton<SignInManager>, public ISignInMgr {
 public:
  void LoadData() override;
  void SaveData() const override;
  std::string_view LocalDataKey() const override { return "PEBBLOR_SIGNINMGR_LOCALKEY"; }
  // Hands out the record itself, so what a caller changes goes into the next save.
  std::optional<SignInData>& GetData() override { return data_; }
  void TodaySign() override;
  bool SignIsAllComplete() const override;

 private:
  std::optional<SignInData> data_;
};

}  // namespace simmer
