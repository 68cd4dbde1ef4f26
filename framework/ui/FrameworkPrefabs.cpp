/*
 * Gathers the prefab registrations of the framework's modules behind one call, handing the same
 * registry to each in turn. A new group of prefabs has to be added to this list to be covered by
 * that call.
 */
#include "framework/ui/FrameworkPrefabs.h"

#include "framework/audio/AudioPrefabs.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/resources/ResourcePrefabs.h"
#include "framework/skilltree/SkillTreePrefabs.h"
#include "framework/tutorial/TutorialPrefabs.h"
#include "framework/wheel/WheelPrefabs.h"
#include "framework/widgets/WidgetPrefabs.h"

namespace ramparion {

void FrameworkPrefabs::Register(engine::AssetRegistry& registry) {
    AudioPrefabs::Register(registry);
    ButtonPrefabs::Register(registry);
    PopupPrefabs::Register(registry);
    ResourcePrefabs::Register(registry);
    SkillTreePrefabs::Register(registry);
    WheelPrefabs::Register(registry);
    WidgetPrefabs::Register(registry);
    TutorialPrefabs::Register(registry);
}

}  // namespace ramparion
