#include "engine/data/TableManager.h"

#include "engine/core/ContentFiles.h"

namespace simmer {

void TableManager::Load(std::string_view workbook) {
  for (const SheetType* sheet : SheetType::All()) {
    if (sheet->Workbook() == workbook) RowsOf(*sheet);
  }
}

const void* TableManager::RowsOf(const SheetType& sheet) {
  if (const auto known = sheets_.find(&sheet); known != sheets_.end()) return known->second.get();
  auto rows = sheet.Read(CsvSheet(sheet.Path(), content_.Read(sheet.Path())));
  return (sheets_[&sheet] = std::move(rows)).get();
}

}  // namespace simmer
