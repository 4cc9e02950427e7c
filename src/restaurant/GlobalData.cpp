#include "restaurant/GlobalData.h"

#include "config/GameTableExtension.h"
#include "config/rows/Config_scense.h"
#include "engine/AppServices.h"
#include "foundation/IDebug.h"

namespace simmer {

BaseData::BaseData() {
  const auto& start = Tables().At<Config_scense>(1);
  Coin = start.InitialCash;
  popularity = start.InitialPop;
  Earn_Max = start.MaxStorageCoin;
}

void GlobalData::LoadData() {
  if (!Saves().Has(mLocalKey)) IDebug::Log("mBaseData为空");
  GetData = Saves().LoadOr<BaseData>(mLocalKey);
  GetData.ClientIsCanEnter = true;
  GetData.AdminIsCanEnter = false;
  GetData.EnterClient = GetData.AdminClient = GetData.AttractClient = 0;
}

void GlobalData::SaveData() const { Saves().Save(mLocalKey, GetData); }

}  // namespace simmer
