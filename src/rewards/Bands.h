#pragma once

#include "config/GameTableExtension.h"

namespace simmer {

/// The first row whose band holds `x`, or the last one for an `x` beyond it; null otherwise.
template <class Row, class Bound>
const Row* BandOf(Bound x, Bound Row::* lower, Bound Row::* upper) {
  const std::vector<Row>& rows = Tables().GetList<Row>();
  for (const Row& row : rows) {
    if (row.*lower <= x && x < row.*upper) return &row;
  }
  return !rows.empty() && x >= rows.back().*upper ? &rows.back() : nullptr;
}

}  // namespace simmer
