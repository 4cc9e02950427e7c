/*
 * Creates a table manager, registers it with the App as a service, then loads each listed workbook
 * into it.
 */
#include "config/GameTableExtension.h"

#include "engine/App.h"

// Sheets are known through their headers, and nothing else includes this one.
#include "config/rows/ReferenceRows.h"

namespace simmer {

constexpr std::string_view kWorkbooks[] = {"Config",        "GameConfig",      "PebblorConfig",
                                           "HbConfig",      "PiggyBankConfig", "RedWithdrawConfig",
                                           "TwistedConfig", "Withdraw2Config"};

TableManager& GameTableExtension::EffDataMgr() {
  if (!App::Current().Find<TableManager>()) Init();
  return App::Current().Service<TableManager>();
}

void GameTableExtension::Init() {
  const auto tables = std::make_shared<TableManager>(Content());
  // Registered before loading, so a call to Tables() made during a load would find this manager
  // instead of starting Init again.
  App::Current().Provide(tables);
  for (const std::string_view workbook : kWorkbooks) tables->Load(workbook);
}

}  // namespace simmer
