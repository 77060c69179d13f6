#include "model/area_record.h"

#include <algorithm>

namespace padix {

bool AreaRecord::contains(int x, int y) const {
  const auto [left, right] = std::minmax(x0, x1);
  const auto [top, bottom] = std::minmax(y0, y1);
  return left <= x && x <= right && top <= y && y <= bottom;
}

}  // namespace padix
