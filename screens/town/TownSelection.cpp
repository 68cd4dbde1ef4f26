/*
 * Lays one button over each unlocked town place and opens the screen for what stands there: the
 * build list for an empty place, otherwise the building's own screen. Enabling starts a routine
 * that waits for the end of the frame, makes the buttons and may then queue a tutorial step on one
 * of them; disabling stops it and destroys the buttons. A button knows only its index in the slot
 * list, so slots and buttons are made and cleared together. A building unlocked from the list is
 * placed on the map before the buttons are rebuilt.
 */
#include "screens/town/TownSelection.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/ui/UiNodes.h"
#include "screens/town/BuildingDetails.h"
#include "screens/town/GoldMines/GoldMine.h"
#include "screens/town/InnovationHouse.h"
#include "screens/town/ListBuilding.h"
#include "screens/town/MonsterLab.h"
#include "screens/town/Storages/StorageBuilding.h"
#include "screens/town/Temple.h"
#include "screens/town/TownBuildingManager.h"
#include "state/GD_Building.h"
#include "state/GD_Castle.h"

namespace ramparion {
namespace {

// Must equal the message thrown by Helper::GetWordPositionOnUIImage, because
// CreateButtonSelections tells that error from others by its text alone.
constexpr std::string_view kWordPositionError = "Cannot get word position";

}  // namespace

void TownSelection::Awake() {
    surface_ = gameObject()->GetComponent<engine::Image>();
    // The surface is needed only while buttons are being placed; kept off otherwise, the invisible
    // image does not catch ray casts.
    SetSurfaceEnabled(false);
}

void TownSelection::OnEnable() {
    creating_ = StartRoutine(CreateButtonSelectionsRt());
}

void TownSelection::OnDisable() {
    // The routine may still be waiting for the end of its frame; left running, it would make new
    // buttons after the old ones were cleared.
    StopRoutine(creating_);
    ClearButtons();
}

engine::Routine TownSelection::CreateButtonSelectionsRt() {
    co_await engine::WaitForEndOfFrame();
    CreateButtonSelections();
    // Follows the creation of the buttons because it picks its target from the slots by index.
    CheckTutorial();
}

void TownSelection::SetSurfaceEnabled(bool enabled) {
    if (engine::Image* image = surface_.get()) image->SetEnabled(enabled);
    // The buttons are placed by a ray cast on the surface, which needs its current rectangle.
    if (enabled) engine::CanvasSystem::Current().UpdateLayout();
}

void TownSelection::ClearButtons() {
    // A button that is already destroyed reads as null here, and only its slot is dropped.
    for (const ButtonSelection& slot : buttonSelections_)
        if (CharacterSelectButton* b = slot.btnSelection.get()) engine::Destroy(b->gameObject());
    buttonSelections_.clear();
}

void TownSelection::CreateButtonSelections() {
    SetSurfaceEnabled(true);
    ClearButtons();
    const GD_Building& town = GD_Building::Instance();
    // Slots follow the order of the unlocked list, not the place numbers: with places 4, 7 and 9
    // unlocked, index 1 is place 7. CheckTutorial's fixed indexes count in this order.
    for (int32_t place : town.TownPlacesUnlocked) {
        ButtonSelection slot;
        slot.Place = place;
        for (const auto& building : town.Buildings)
            if (building.Place == place) {
                slot.Building = static_cast<Define::Building>(building.Id);
                break;
            }
        engine::GameObject* go = prfButtonSelection ? prfButtonSelection->Instantiate(gameObject())
                                                    : CharacterSelectButton::Build(gameObject());
        go->SetName("Place" + std::to_string(place));
        auto* button = go->GetComponent<CharacterSelectButton>();
        slot.btnSelection = button;
        // Taken before the push, so it is the index this slot is about to get. The click handler
        // keeps the number, because a reference to the local slot would dangle after this pass of
        // the loop.
        const auto index = static_cast<int32_t>(buttonSelections_.size());
        if (button) button->onClick.Add([this, index] { OnBtnSelectionClick(index); }, this);
        buttonSelections_.push_back(slot);
        const engine::Vector3 world = GD_Castle::ConvertPositionToVector3ForTownPlace(place);
        try {
            go->transform().SetPosition(
                Helper::GetWordPositionOnUIImage(world, gameObject()->name()));
        } catch (const std::runtime_error& e) {
            // Only this message is handled, and the loop then goes on to the next place; any other
            // runtime error is passed on.
            if (std::string_view(e.what()) != kWordPositionError) throw;
            // The place lies off the surface: its button stays where it was made.
            engine::Sdk::Instance().crashReports().RecordException(
                fmt::format("{}. Pos = ({:.2f}, {:.2f}, {:.2f})", kWordPositionError, world.x,
                            world.y, world.z),
                "TownSelection::CreateButtonSelections");
        }
    }
    SetSurfaceEnabled(false);
}

void TownSelection::DeselectAll() {
    for (const ButtonSelection& slot : buttonSelections_)
        if (CharacterSelectButton* b = slot.btnSelection.get()) b->SetIsSelected(false);
}

// Null tells the caller that no popup was opened, so it must be checked before listeners are
// attached.
PopupUICtrl* TownSelection::OpenScreen(const char* address) {
    if (!engine::AssetRegistry::Current().IsKnown(address)) {
        engine::Log::Error("TownSelection: the screen {} is not in this build", address);
        return nullptr;
    }
    return ReferencePopup::Show(address);
}

PopupUICtrl* TownSelection::OnBtnSelectionClick(int32_t index) {
    // The index was fixed when the button was made, so it is checked against the list as it is
    // now.
    if (index < 0 || index >= static_cast<int32_t>(buttonSelections_.size())) return nullptr;
    const ButtonSelection& slot = buttonSelections_[static_cast<size_t>(index)];
    switch (slot.Building) {
        case Define::Building::None: {
            DeselectAll();
            if (CharacterSelectButton* b = slot.btnSelection.get()) b->SetIsSelected(true);
            PopupUICtrl* list = OpenScreen(ListBuilding::kAddress);
            if (!list) {
                // No popup means no destroy listener to take the mark off later, so it is removed
                // at once.
                DeselectAll();
                return nullptr;
            }
            // The popup's callbacks may run after this object is gone, so they hold a reference
            // they can test instead of a bare pointer.
            engine::Ref<TownSelection> self(this);
            list->AddListenOnDestroy(
                [self](PopupUICtrl*) {
                    if (self) self->DeselectAll();
                },
                this);
            if (auto* buildings = ReferencePopup::ContentOf<ListBuilding>(list)) {
                // The list is told which place it builds for. An unlock comes back through two
                // nested events: the list reports the details it shows, and those details report
                // the building id and the place.
                buildings->Init(slot.Place);
                // A building unlocked from the list's details stands on this place at once.
                buildings->OnBuildingDetailsShow.Add(
                    [self](BuildingDetails* details) {
                        if (!details) return;
                        details->OnUnlock.Add(
                            [self](int32_t id, int32_t place) {
                                // An event handler cannot await the task, so it is left to finish
                                // by itself.
                                if (self) self->OnBuildingUnlocked(id, place).Forget();
                            },
                            self.get());
                    },
                    this);
            }
            return list;
        }
        case Define::Building::GoldMine:
            return OpenScreen(GoldMines::GoldMine::kAddress);
        case Define::Building::MonsterLab:
            return OpenScreen(MonsterLab::kAddress);
        case Define::Building::Temple:
            return OpenScreen(Temple::kAddress);
        case Define::Building::InnovationHouse: {
            PopupUICtrl* popup = OpenScreen(InnovationHouse::kAddress);
            if (!popup) return nullptr;
            // The screen goes with its popup: a redraw asked for once its destruction has begun
            // is dropped, so nothing runs on a screen that is going or gone.
            engine::Ref<InnovationHouse> house(ReferencePopup::ContentOf<InnovationHouse>(popup));
            popup->AddListenOnDestroy(
                [house](PopupUICtrl*) {
                    InnovationHouse* live = house.get();
                    if (live && !live->IsDestroyPending()) live->ReloadSkillTreeLine();
                },
                this);
            return popup;
        }
        case Define::Building::Storage:
            return OpenScreen(Storages::StorageBuilding::kAddress);
        default:
            // A building without a case above has no screen here, and its tap does nothing.
            return nullptr;
    }
}

engine::Task<void> TownSelection::OnBuildingUnlocked(int32_t buildingId, int32_t place) {
    // Taken before the wait, since afterwards `this` may be gone and only the reference can tell.
    engine::Ref<TownSelection> self(this);
    GameManager* gm = GameAccessVariable::Instance().GameManager.get();
    // Without a game manager or a town manager nothing is awaited, and the buttons are still
    // rebuilt.
    if (TownBuildingManager* town = gm ? gm->TownBuildingManager() : nullptr)
        co_await town->AddBuilding(buildingId, place);
    // The old slot still counts its place as empty. Rebuilding reads the records again, so a tap
    // on a place whose record now names a building leads to that building instead of the list.
    if (self) self->CreateButtonSelections();
}

void TownSelection::CheckTutorial() {
    TutorialManager& tutorials = TutorialManager::Instance();
    // Queues a step that points at the button of one slot. Nothing is queued when there are too
    // few slots or the button is gone.
    auto spotlight = [&](TutorialStepEnum step, size_t index) {
        if (index >= buttonSelections_.size()) return;
        CharacterSelectButton* target = buttonSelections_[index].btnSelection.get();
        if (!target || !target->Button()) return;
        engine::Ref<engine::Button> spot(target->Button());
        // The builder is made later, when the step comes up, so it captures a reference to the
        // button and not the slot, which a rebuild would replace.
        tutorials.AddStepToQueue(step, [spot](int32_t tutorialId, int32_t stepId) {
            auto builder = std::make_shared<TutorialFocusButtonBuilder>();
            builder->SetTutorial(tutorialId, stepId).SetButton(spot.get());
            return builder;
        });
    };
    try {
        // The gold mine step goes first, and at most one step is queued for each call. Indexes 0
        // and 2 mean the first and third unlocked places, so the second step needs at least three
        // of them.
        if (tutorials.CheckStepIsValid(TutorialStepEnum::UpgradeGoldMine_ClickToGoldMine))
            spotlight(TutorialStepEnum::UpgradeGoldMine_ClickToGoldMine, 0);
        else if (tutorials.CheckStepIsValid(
                     TutorialStepEnum::ShowTownBuilding_ClickToShowTownBuildings))
            spotlight(TutorialStepEnum::ShowTownBuilding_ClickToShowTownBuildings, 2);
    } catch (const std::exception& e) {
        // A tutorial failure ends here, so the town's buttons stay usable without the step.
        engine::Log::Error("TownSelection: the town step failed: {}", e.what());
    }
}

engine::GameObject* TownSelection::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("TownSelection", parent)->gameObject();
    // Seen through; only the buttons' placing ray cast meets it.
    root->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    // Added after the image, because Awake looks that image up on the same object.
    auto* selection = root->AddComponent<TownSelection>();
    // Uses the same builder as the fallback in CreateButtonSelections, so the buttons are alike
    // with or without this template.
    selection->prfButtonSelection = std::make_shared<engine::Prefab>("CharacterSelectButton.prefab",
                                                                     &CharacterSelectButton::Build);
    return root;
}

// Called by TownPrefabs::Register along with the town's other screens.
void TownSelection::RegisterPrefabs(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(kPrefabAddress, &Build);
}

}  // namespace ramparion
