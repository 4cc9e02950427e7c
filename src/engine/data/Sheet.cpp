#include "engine/data/Sheet.h"

namespace simmer {

namespace {

/// Written only before main runs.
constinit const SheetType* newest_sheet = nullptr;

}  // namespace

SheetType::SheetType(std::string_view workbook, std::string_view name, Reader read) noexcept
    : workbook_(workbook), name_(name), read_(read), next_(std::exchange(newest_sheet, this)) {}

std::vector<const SheetType*> SheetType::All() {
  std::vector<const SheetType*> all;
  for (const SheetType* sheet = newest_sheet; sheet; sheet = sheet->next_) all.push_back(sheet);
  return all;
}

std::string SheetType::Path() const {
  const std::string_view without_namespace = name_.substr(name_.rfind(':') + 1);
  return fmt::format("tables/{}/{}.csv", workbook_, without_namespace);
}

}  // namespace simmer
