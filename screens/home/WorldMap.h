#pragma once
// Content of "PopupMap.prefab": one map picture at a time, its colonies to attack, and the gold
// store the conquered colonies fill over real time, collected through the take-or-double popup.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourceStatusUI.h"
#include "framework/tutorial/TutorialStepEnum.h"
#include "screens/home/BtnSelectMap.h"
#include "screens/home/MapColony.h"

namespace engine {
class Prefab;
}

namespace ramparion {

class PopupWatchAdGetMore;

class WorldMap : public engine::Component {
  public:
    static constexpr const char* kAddress = "PopupMap.prefab";
    static constexpr int32_t kMapCount = 4;
    static constexpr int32_t kColoniesPerMap = 25;
    static constexpr engine::Color kStorageFull{1, 0, 0, 1};
    static constexpr engine::Color kStorageNotFull{1, 1, 1, 1};
    static constexpr float kCountUpDelaySeconds = 0.75f;
    static constexpr float kCountUpSeconds = 0.7f;
    static constexpr float kCountUpStepSeconds = 0.15f;

    engine::Ref<engine::ScrollRect> scrollRect;
    // One per map id, by index.
    std::vector<std::shared_ptr<engine::Prefab>> prfMaps;
    engine::Ref<engine::GameObject> gojMap;
    int32_t currentMapId = 1;
    std::vector<engine::Ref<BtnSelectMap>> btnSelectMaps;
    std::vector<engine::Ref<MapColony>> mapColonies;
    engine::Ref<engine::Text> txtGoldPerSecond;
    engine::Ref<engine::Text> txtGoldInStorage;
    engine::Ref<ResourceStatusUI> goldStatus;
    engine::Ref<engine::Button> btnCollect;
    int64_t goldCapacity = 0;
    engine::Ref<PopupWatchAdGetMore> popupWatchAdGetMore;

    void InitMap();
    void OnMapColonyClick(int32_t colonyId);
    void OnBtnSelectMapClick(int32_t mapId);
    void OnBtnCollectClick();
    void CheckTutorial();

    static engine::Color MapColour(int32_t mapId);
    // Queues a tutorial step that spotlights `button`, when the step may start now.
    static void QueueFocusStep(TutorialStepEnum step, engine::Button* button);

    static engine::GameObject* Build(engine::GameObject* parent);
    static engine::GameObject* BuildMap(engine::GameObject* parent, int32_t mapId);

  protected:
    void Start() override;

  private:
    engine::Routine CenterRoutine();
    engine::Routine GetGoldInStorage();
    // Only the counter's count-up: `amount` is already credited and saved when it starts.
    engine::Routine CollectGoldIntoInventory(float delayTimeSeconds, float timeInSeconds,
                                             int64_t amount);
    void OnTake(float multiplier);
    void ShowStorage(int64_t stored);
};

}  // namespace ramparion
