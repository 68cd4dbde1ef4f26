#pragma once
// One slot button over every unlocked hero, leader and tower place of the castle. A click selects
// the slot, dims the screen and opens the character list of the place's type; the selection
// tells the character screens which place they act on. Slots are made one frame after each
// enabling and dropped at each disabling, so the home screen's hiding for battles and the town
// view rebuilds them with the places unlocked meanwhile.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/Define/CharacterType.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "framework/popups/PopupUICtrl.h"
#include "screens/home/CharacterSelectButton.h"

namespace engine {
class AssetRegistry;
}

namespace ramparion {

class CharacterSelection : public engine::Component {
  public:
    static constexpr const char* kPrefabAddress = "CharacterSelection.prefab";
    static constexpr const char* kPopupDimedAddress = "PopupDimed.prefab";
    static constexpr const char* kWordPositionError = "Cannot get word position";

    struct ButtonSelection {
        Define::CharacterType CharacterType = Define::CharacterType::None;
        int32_t Place = 0;
        engine::Ref<CharacterSelectButton> btnSelection;
    };

    // Set by the template.
    std::shared_ptr<engine::Prefab> prfButtonSelection;

    const std::vector<ButtonSelection>& buttonSelections() const { return buttonSelections_; }
    // The selected slot, null when none; valid until the slots change.
    const ButtonSelection* CurrentSelection() const;
    PopupUICtrl* popupListCharacter() const { return popupListCharacter_.get(); }
    PopupUICtrl* popupDimmed() const { return popupDimmed_.get(); }

    // Drops the slots and makes them again from the unlocked places, a frame later.
    void ResetButtonSelection();
    // Slots for newly unlocked places of one type, after the existing ones.
    void AddMoreButtonSelection(Define::CharacterType characterType,
                                const std::vector<int32_t>& places);
    void ClearOldValue();

    void OnBtnSelectionClick(int32_t index);
    void ShowPopupListCharacter();
    void OnPopupListCharacterDestroy(PopupUICtrl* popup);
    void CheckTutorial();

    // The template (a full-screen placing surface, hidden but while slots are placed), the
    // dimming layer and the character list's address.
    static engine::GameObject* Build(engine::GameObject* parent);
    static engine::GameObject* BuildPopupDimed(engine::GameObject* parent);
    static void RegisterPrefabs(engine::AssetRegistry& registry);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine InitButtonSelectionsRt();
    void InitButtonSelections();
    void CreateButtonSelection(int32_t place, Define::CharacterType type, size_t index);
    static engine::Vector3 PlacePosition(Define::CharacterType type, int32_t place);
    void SetSurfaceEnabled(bool enabled);
    void CloseListCharacter();

    std::vector<ButtonSelection> buttonSelections_;
    int32_t currentIndex_ = -1;
    engine::Ref<PopupUICtrl> popupListCharacter_;
    Define::CharacterType popupListCharacterType_ = Define::CharacterType::None;
    engine::Ref<PopupUICtrl> popupDimmed_;
    engine::Ref<engine::Image> surface_;
    engine::RoutineHandle creating_;
};

}  // namespace ramparion
