#include "engine/data/TableManager.h"

#include "engine/core/ContentFiles.h"

namespace simmer {

void TableManager::Load() {
  for (const SheetType* sheet : SheetType::All()) RowsOf(*sheet);
}

const void* TableManager::RowsOf(const SheetType& sheet) {
  if (const auto known = sheets_.find(&sheet); known != sheets_.end()) return known->second.get();
  const auto text = content_.TryRead(sheet.Path());
  auto rows = text ? sheet.Read(CsvSheet(sheet.Path(), *text)) : nullptr;
  return (sheets_[&sheet] = std::move(rows)).get();
}

}  // namespace simmer
