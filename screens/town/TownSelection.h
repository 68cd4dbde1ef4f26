#pragma once
// The layer of place buttons over the town's unlocked places, shown in the town view. A button
// over an empty place opens the build list for it; one over a building opens that building's
// screen. Buttons are made one frame after each enabling and dropped at each disabling.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/Define/Building.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "framework/popups/PopupUICtrl.h"
#include "screens/home/CharacterSelectButton.h"

namespace engine {
class AssetRegistry;
}

namespace ramparion {

class TownSelection : public engine::Component {
  public:
    static constexpr const char* kPrefabAddress = "TownSelection.prefab";

    struct ButtonSelection {
        int32_t Place = 0;
        Define::Building Building = Define::Building::None;
        engine::Ref<CharacterSelectButton> btnSelection;
    };

    std::shared_ptr<engine::Prefab> prfButtonSelection;

    const std::vector<ButtonSelection>& buttonSelections() const { return buttonSelections_; }

    void CreateButtonSelections();
    // The popup it opened, or null.
    PopupUICtrl* OnBtnSelectionClick(int32_t index);
    void CheckTutorial();
    // A building was paid for and stored on the place: its object is placed in the town, then
    // the buttons are made again so the place opens its screen. The build list's details call
    // it; a failed placing leaves the buttons as they were.
    engine::Task<void> OnBuildingUnlocked(int32_t buildingId, int32_t place);

    // The template: a full-screen surface the buttons are placed on, hidden but while placing.
    static engine::GameObject* Build(engine::GameObject* parent);
    static void RegisterPrefabs(engine::AssetRegistry& registry);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine CreateButtonSelectionsRt();
    void ClearButtons();
    void DeselectAll();
    void SetSurfaceEnabled(bool enabled);
    // Opens a building screen; a screen not in this build is logged and nothing opens.
    static PopupUICtrl* OpenScreen(const char* address);

    std::vector<ButtonSelection> buttonSelections_;
    engine::Ref<engine::Image> surface_;
    engine::RoutineHandle creating_;
};

}  // namespace ramparion
