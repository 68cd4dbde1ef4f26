#pragma once
// The shaking ground of the earthquake: the base's periodic area strikes do its damage.
#include "battle/skills/areas/BaseTargetSelectController.h"

namespace ramparion {

class EarthquakeController : public BaseTargetSelectController {};

}  // namespace ramparion
