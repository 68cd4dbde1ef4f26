/*
 * Places a slot button over each unlocked castle place and ties the selected slot to a popup list
 * of characters. Enabling the component starts a routine that builds the slots at the end of the
 * frame; disabling it removes them. A click moves the selection, makes sure the dimming layer is
 * there and then reuses, replaces or opens the list. Closing the list undoes the selection and the
 * dimming. Slots are known by their index in buttonSelections_, which the click listeners and
 * currentIndex_ share, so existing entries must keep their order.
 */
#include "screens/home/CharacterSelection.h"

#include <fmt/format.h>

#include <stdexcept>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/managers/BaseCharacterManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/popups/PopupUIBuilder.h"
#include "framework/tutorial/TutorialCustomMaskBuilder.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/tutorial/TutorialPrefabs.h"
#include "framework/ui/UiNodes.h"
#include "screens/home/ListCharacterStandIn.h"
#include "state/GD_Castle.h"
#include "state/GD_Common.h"

namespace ramparion {

namespace {

using Type = Define::CharacterType;

// Hero, leader and tower are the types that have slots; another type, or no game manager, gives
// null.
BaseCharacterManager* ManagerOf(Type type) {
    GameManager* gm = GameAccessVariable::Instance().GameManager.get();
    if (!gm) return nullptr;
    switch (type) {
        case Type::Hero:
            return gm->HeroManager();
        case Type::Leader:
            return gm->LeaderManager();
        case Type::Tower:
            return gm->TowerManager();
        default:
            return nullptr;
    }
}

// The dimming layer and the list sit over the home screen, under the slots' canvas, so a click
// on another slot still reaches it.
PopupUICtrl* OpenUnderSlots(const char* address, int32_t sortingOrder) {
    PopupUIBuilder builder;
    builder.SetContentPrefab(address)
        .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
        .SetCanvasSortingOrder(sortingOrder);
    if (engine::Camera* ui = GameAccessVariable::Instance().CameraUI.get()) builder.SetCamera(ui);
    return builder.Show();
}

}  // namespace

void CharacterSelection::Awake() {
    surface_ = gameObject()->GetComponent<engine::Image>();
    // The surface is switched on just while slots are being placed.
    SetSurfaceEnabled(false);
}

void CharacterSelection::OnEnable() {
    creating_ = StartRoutine(InitButtonSelectionsRt());
}

void CharacterSelection::OnDisable() {
    // Stopped before the clean-up, or a routine still waiting for the end of the frame would build
    // slots on a disabled component.
    StopRoutine(creating_);
    ClearOldValue();
}

void CharacterSelection::OnDestroy() {
    // The list popup can outlive this component, and its destroy listener points back here.
    if (PopupUICtrl* list = popupListCharacter_.get()) list->RemoveListenOnDestroy(this);
}

// Gives null for -1 or an index past the end. The pointer leads into the vector, so it must not be
// kept across a rebuild or an addition.
const CharacterSelection::ButtonSelection* CharacterSelection::CurrentSelection() const {
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int32_t>(buttonSelections_.size()))
        return nullptr;
    return &buttonSelections_[static_cast<size_t>(currentIndex_)];
}

// The old slots go at once, the new ones come at the end of the frame. Stopping the pending
// routine means that two resets in one frame still build one set.
void CharacterSelection::ResetButtonSelection() {
    ClearOldValue();
    StopRoutine(creating_);
    creating_ = StartRoutine(InitButtonSelectionsRt());
}

engine::Routine CharacterSelection::InitButtonSelectionsRt() {
    co_await engine::WaitForEndOfFrame();
    SetSurfaceEnabled(true);
    InitButtonSelections();
    SetSurfaceEnabled(false);
    // Runs last because it needs the first slot's button to point at.
    CheckTutorial();
}

void CharacterSelection::SetSurfaceEnabled(bool enabled) {
    if (engine::Image* image = surface_.get()) image->SetEnabled(enabled);
    // The slots are placed by a ray cast on the surface, which needs its current rectangle.
    if (enabled) engine::CanvasSystem::Current().UpdateLayout();
}

void CharacterSelection::InitButtonSelections() {
    // A selection made before the rebuild no longer points at a slot.
    currentIndex_ = -1;
    const GD_Castle& castle = GD_Castle::Instance();
    // This drops the records but not the slot objects; ClearOldValue destroys those on a reset or
    // when the component is disabled.
    buttonSelections_.clear();
    // Sized in advance because CreateButtonSelection writes by index. With 2 hero, 1 leader and 3
    // tower places there are 6 entries: heroes at 0 and 1, the leader at 2, towers from 3 to 5.
    buttonSelections_.resize(castle.HeroPlacesUnlocked.size() + castle.LeaderPlacesUnlocked.size() +
                             castle.TowerPlacesUnlocked.size());
    size_t index = 0;
    for (int32_t place : castle.HeroPlacesUnlocked)
        CreateButtonSelection(place, Type::Hero, index++);
    for (int32_t place : castle.LeaderPlacesUnlocked)
        CreateButtonSelection(place, Type::Leader, index++);
    for (int32_t place : castle.TowerPlacesUnlocked)
        CreateButtonSelection(place, Type::Tower, index++);
}

void CharacterSelection::AddMoreButtonSelection(Type characterType,
                                                const std::vector<int32_t>& places) {
    if (places.empty()) return;
    SetSurfaceEnabled(true);
    // New slots go behind the existing ones, so the indexes held by click listeners and
    // currentIndex_ stay right: 6 slots and 2 new places give indexes 6 and 7.
    size_t index = buttonSelections_.size();
    buttonSelections_.resize(index + places.size());
    for (int32_t place : places) CreateButtonSelection(place, characterType, index++);
    SetSurfaceEnabled(false);
}

engine::Vector3 CharacterSelection::PlacePosition(Type type, int32_t place) {
    switch (type) {
        case Type::Hero:
            return GD_Castle::ConvertPositionToVector3ForHeroPlace(place);
        case Type::Leader:
            return GD_Castle::ConvertPositionToVector3ForLeaderPlace(place);
        case Type::Tower:
            return GD_Castle::ConvertPositionToVector3ForTowerPlace(place);
        default:
            return {};
    }
}

// The entry at this index must exist already, and the surface must be enabled for the placing at
// the end.
void CharacterSelection::CreateButtonSelection(int32_t place, Type type, size_t index) {
    const engine::Vector3 world = PlacePosition(type, place);
    engine::GameObject* go = prfButtonSelection ? prfButtonSelection->Instantiate(gameObject())
                                                : CharacterSelectButton::Build(gameObject());
    auto* button = go->GetComponent<CharacterSelectButton>();
    // Recorded and connected before it is positioned, so a slot whose place lies off the surface
    // can still be selected and cleared.
    buttonSelections_[index] = {type, place, engine::Ref<CharacterSelectButton>(button)};
    // The listener captures the index by value and looks the entry up at the time of the click.
    const auto slot = static_cast<int32_t>(index);
    if (button) button->onClick.Add([this, slot] { OnBtnSelectionClick(slot); }, this);
    try {
        go->transform().SetPosition(Helper::GetWordPositionOnUIImage(world, gameObject()->name()));
    } catch (const std::runtime_error& e) {
        // This one error is told apart by its text, so the constant has to match the thrown
        // message exactly; other runtime errors go on to the caller.
        if (std::string_view(e.what()) != kWordPositionError) throw;
        // The place lies off the surface: the slot stays where it was made.
        engine::Sdk::Instance().crashReports().RecordException(
            fmt::format("{}. Pos = ({:.2f}, {:.2f}, {:.2f})", kWordPositionError, world.x, world.y,
                        world.z),
            "CharacterSelection::CreateButtonSelection");
    }
}

// Slots whose objects are already gone are passed over. The selection is reset as well, since its
// index would otherwise refer to an emptied vector.
void CharacterSelection::ClearOldValue() {
    for (const ButtonSelection& slot : buttonSelections_)
        if (CharacterSelectButton* b = slot.btnSelection.get()) engine::Destroy(b->gameObject());
    buttonSelections_.clear();
    currentIndex_ = -1;
}

void CharacterSelection::OnBtnSelectionClick(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(buttonSelections_.size())) return;
    // The old slot is released before the new one is marked, so a click on the slot that is
    // already selected leaves it selected.
    if (const ButtonSelection* old = CurrentSelection())
        if (CharacterSelectButton* b = old->btnSelection.get()) b->SetIsSelected(false);
    currentIndex_ = index;
    const ButtonSelection& selected = buttonSelections_[static_cast<size_t>(index)];
    if (CharacterSelectButton* b = selected.btnSelection.get()) b->SetIsSelected(true);

    // A layer that is on its way out still has a valid reference, hence the second test. It opens
    // at order 0, beneath the list at order 1.
    if (!popupDimmed_ || popupDimmed_->IsDestroying())
        popupDimmed_ = OpenUnderSlots(kPopupDimedAddress, 0);

    if (PopupUICtrl* list = popupListCharacter_.get(); list && !list->IsDestroying()) {
        // A list of the right type stays open and, if a unit stands on the place, turns to that
        // unit's details.
        if (popupListCharacterType_ == selected.CharacterType) {
            BaseCharacterManager* manager = ManagerOf(selected.CharacterType);
            if (manager && manager->HaveAnyCharacterOnPlace(selected.Place))
                if (BaseCharacterController* unit = manager->GetCharacterInPlace(selected.Place))
                    if (auto* content = list->ContentGO())
                        if (auto* details = content->GetComponent<ListCharacterStandIn>())
                            details->ShowCharacterDetails(unit->CharacterId);
            return;
        }
        // Another type needs a new list, while the dimming layer stays up through the change.
        CloseListCharacter();
    }
    ShowPopupListCharacter();
}

// Closes the list without ending the selection, for the case where another list follows at once.
void CharacterSelection::CloseListCharacter() {
    PopupUICtrl* list = popupListCharacter_.get();
    popupListCharacter_ = nullptr;
    popupListCharacterType_ = Type::None;
    if (!list) return;
    // Must come before DestroyPopup: otherwise OnPopupListCharacterDestroy could run, clear the
    // slot just selected and take the dimming layer down.
    list->RemoveListenOnDestroy(this);
    list->DestroyPopup();
}

void CharacterSelection::ShowPopupListCharacter() {
    const ButtonSelection* selected = CurrentSelection();
    // Remembered for the next click, which compares it with the type of the slot then chosen.
    // Without a selection the list gets None and place 0.
    popupListCharacterType_ = selected ? selected->CharacterType : Type::None;
    PopupUICtrl* list = OpenUnderSlots(ListCharacterStandIn::kAddress, 1);
    popupListCharacter_ = list;
    list->AddListenOnDestroy([this](PopupUICtrl* p) { OnPopupListCharacterDestroy(p); }, this);
    if (auto* content = list->ContentGO())
        if (auto* view = content->GetComponent<ListCharacterStandIn>())
            view->Init(popupListCharacterType_, selected ? selected->Place : 0);
}

void CharacterSelection::OnPopupListCharacterDestroy(PopupUICtrl* popup) {
    // A late call from a popup that has since been replaced must not touch the current selection;
    // a null popup is treated as the current one.
    if (popup && popup != popupListCharacter_.get()) return;
    popupListCharacter_ = nullptr;
    popupListCharacterType_ = Type::None;
    // While the application quits, the slots and the dimming layer are left alone.
    if (GD_Common::Instance().IsApplicationQuitting) return;
    if (const ButtonSelection* selected = CurrentSelection())
        if (CharacterSelectButton* b = selected->btnSelection.get()) b->SetIsSelected(false);
    // Reset only after the ring is cleared, because CurrentSelection needs the index to find the
    // slot.
    currentIndex_ = -1;
    if (PopupUICtrl* dim = popupDimmed_.get()) dim->DestroyPopup();
    popupDimmed_ = nullptr;
}

void CharacterSelection::CheckTutorial() {
    if (buttonSelections_.empty()) return;
    CharacterSelectButton* first = buttonSelections_.front().btnSelection.get();
    if (!first || !first->Button()) return;
    // The queued step may be built later, after the slots were rebuilt; a reference held by value
    // can be checked then, where a plain pointer could dangle.
    engine::Ref<engine::Button> spot(first->Button());
    auto focus = [spot](int32_t tutorialId, int32_t stepId) {
        auto builder = std::make_shared<TutorialFocusButtonBuilder>();
        builder->SetTutorial(tutorialId, stepId).SetButton(spot.get());
        return builder;
    };
    TutorialManager& tutorials = TutorialManager::Instance();
    // The slot tutorial comes first and queues two steps, the tap on the slot and then its
    // information. The hero details step is considered only when that first step is not valid.
    if (tutorials.CheckStepIsValid(TutorialStepEnum::TouchTheSlot_ClicktotheSlot)) {
        tutorials.AddStepToQueue(TutorialStepEnum::TouchTheSlot_ClicktotheSlot, focus);
        tutorials.AddStepToQueue(TutorialStepEnum::TouchTheSlot_Information,
                                 [](int32_t tutorialId, int32_t stepId) {
                                     auto builder = std::make_shared<TutorialCustomMaskBuilder>();
                                     builder->SetTutorial(tutorialId, stepId)
                                         .SetTutorialMaskAddress(TutorialPrefabs::kTutorialUIMask2);
                                     return builder;
                                 });
    } else if (tutorials.CheckStepIsValid(
                   TutorialStepEnum::UpgradeHeroSkill_ClickToShowHeroDetails)) {
        tutorials.AddStepToQueue(TutorialStepEnum::UpgradeHeroSkill_ClickToShowHeroDetails, focus);
    }
}

engine::GameObject* CharacterSelection::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("CharacterSelection", parent)->gameObject();
    // Seen through; only the slots' ray cast meets it.
    root->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    auto* selection = root->AddComponent<CharacterSelection>();
    // Set once the component exists; if it were empty, CreateButtonSelection would build the slots
    // directly.
    selection->prfButtonSelection = std::make_shared<engine::Prefab>("CharacterSelectButton.prefab",
                                                                     &CharacterSelectButton::Build);
    return root;
}

// A black sheet over the whole parent at 55 percent opacity, so the home screen stays visible
// beneath it.
engine::GameObject* CharacterSelection::BuildPopupDimed(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupDimed", parent)->gameObject();
    root->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.55f});
    return root;
}

// Has to run before the first slot click, because the popups are opened by these addresses.
void CharacterSelection::RegisterPrefabs(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(kPrefabAddress, &Build);
    registry.RegisterPrefab(kPopupDimedAddress, &BuildPopupDimed);
    ListCharacterStandIn::RegisterPrefab(registry);
}

}  // namespace ramparion
