#pragma once
// Event object without arguments that remembers its listeners.
#include "framework/KelvaneEvent.h"

namespace ramparion {

using KlEvent = KelvaneEvent<>;

}  // namespace ramparion
