#pragma once

namespace simmer {

/// What the booster tutorial teaches: three single boosters, then the pairs. The values are saved.
enum class PropGuideType {
  huojian,
  Zhadan,
  ColorBomb,
  ColorBomb_Huojian,
  ColorBomb_Zhadan,
  ColorBomb_ColorBomb,
  Zhadan_huojian,
  Zhadan_zhadan,
  Huojian_huojian
};

}  // namespace simmer
