#include "framework/ui/FrameworkPrefabs.h"

#include "framework/audio/AudioPrefabs.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/tutorial/TutorialPrefabs.h"

namespace ramparion {

void FrameworkPrefabs::Register(engine::AssetRegistry& registry) {
    AudioPrefabs::Register(registry);
    ButtonPrefabs::Register(registry);
    PopupPrefabs::Register(registry);
    TutorialPrefabs::Register(registry);
}

}  // namespace ramparion
