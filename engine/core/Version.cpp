/*
 * Puts the build's version constant behind a plain function call.
 */
#include "engine/core/Version.h"

namespace engine {
const char* EngineVersion() {
    return RAMPARION_VERSION;
}
}  // namespace engine
