#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/data/Strings.h"

namespace simmer {

/// The cells of one CSV file, whose first row names the columns. Blank lines and lines that start with "#"
/// are skipped. Every fault is thrown as an EngineError that names file, row and column.
class CsvSheet {
 public:
  CsvSheet(std::string path, std::string_view text);

  int RowCount() const { return static_cast<int>(rows_.size()); }
  /// The header must hold just these names, in any order.
  void ExpectColumns(const std::vector<std::string_view>& names) const;

  /// An empty cell leaves the field's default.
  template <class T>
  void Read(int row, std::string_view column, T& field) const {
    const std::string& cell = Cell(row, column);
    if (!cell.empty() && !Convert(cell, field)) Reject(row, column, "is not a value of this column's type");
  }

  [[noreturn]] void Reject(int row, std::string_view column, std::string_view why) const;

 private:
  struct Line {
    int number = 1;
    std::vector<std::string> cells;
  };

  const std::string& Cell(int row, std::string_view column) const;
  Line ParseLine(int number, std::string text) const;

  static bool Convert(const std::string& cell, bool& field);
  static bool Convert(const std::string& cell, int& field);
  static bool Convert(const std::string& cell, std::int64_t& field);
  static bool Convert(const std::string& cell, float& field);
  static bool Convert(const std::string& cell, double& field);
  static bool Convert(const std::string& cell, std::string& field);

  template <class T>
    requires std::is_enum_v<T>
  static bool Convert(const std::string& cell, T& field) {
    int number = 0;
    if (!Convert(cell, number)) return false;
    field = static_cast<T>(number);
    return true;
  }

  template <class T>
  static bool Convert(const std::string& cell, std::vector<T>& list) {
    list.clear();
    for (const std::string& item : Split(cell, '|')) {
      if (!Convert(item, list.emplace_back())) return false;
    }
    return true;
  }

  std::string path_;
  Line header_;
  std::vector<Line> rows_;
};

}  // namespace simmer
