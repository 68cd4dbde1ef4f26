#pragma once
// The ice zone: one timed area strike of the base does its damage.
#include "battle/skills/areas/BaseTargetSelectController.h"

namespace ramparion {

class IceZoneController : public BaseTargetSelectController {};

}  // namespace ramparion
