/*
 * Gives the character screens their shared helpers for finding the selected slot, reaching the
 * battlefield, paying and opening popups. The functions are static and keep no state of their own;
 * they work on the running application's singletons and world, so Manager needs a battle with a
 * GameManager. PayTogether is the one that changes saved data, while the others look things up or
 * build and show UI.
 */
#include "screens/characters/CharacterScreenContext.h"

#include <stdexcept>

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/managers/BaseCharacterManager.h"
#include "data/storage/DbHelper.h"
#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/ButtonWithResource.h"
#include "framework/buttons/IResourceFrame.h"
#include "framework/popups/MessagePopupBuilder.h"
#include "framework/popups/PopupUIBuilder.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/ui/UiNodes.h"
#include "screens/home/CharacterSelection.h"
#include "state/GD_Inventory.h"

namespace ramparion {
CastleSlot CharacterScreenContext::CurrentSelection() {
    // The first selection that reports a slot wins; later ones are not asked.
    for (CharacterSelection* selection :
         engine::Application::Current().world().FindAll<CharacterSelection>(true))
        if (const CharacterSelection::ButtonSelection* slot = selection->CurrentSelection())
            return {slot->CharacterType, slot->Place};
    throw std::logic_error("No castle place is selected");
}

BaseCharacterManager& CharacterScreenContext::Manager(Define::CharacterType characterType) {
    GameManager* gameManager = GameAccessVariable::Instance().GameManager.get();
    // A missing battle is reported as a logic_error, a character type without a manager as a
    // runtime_error.
    if (!gameManager) throw std::logic_error("The character screens need the battle's GameManager");
    BaseCharacterManager* manager = gameManager->GetCharacterManager(characterType);
    if (!manager) throw std::runtime_error("Type is not legal");
    return *manager;
}

int32_t CharacterScreenContext::PlaceOnMap(const BaseCharacterManager& manager,
                                           int32_t characterId) {
    // Checked first because the next line dereferences the unit. Callers act only on places above
    // 0, which leaves 0 free to mean "not on the map".
    if (!manager.HaveAnyCharacterOnMap(characterId)) return 0;
    return manager.GetFirstCharacterOnMap(characterId)->Place;
}

void CharacterScreenContext::PayTogether(Define::Resource resource, int64_t price,
                                         const std::function<void()>& change) {
    GD_Inventory& inventory = GD_Inventory::Instance();
    const int32_t id = static_cast<int32_t>(resource);
    // Turns true only once the deduction has returned. With a price of 50, a throw from
    // ChangeResouce itself gives nothing back, while a later failure in the change or the write
    // adds the 50 again.
    bool paid = false;
    try {
        DiskData::DbHelper::WriteTogether([&] {
            inventory.ChangeResouce(id, -price, false);
            paid = true;
            change();
        });
    } catch (...) {
        // Only memory needs correcting, since the failed write stored nothing. This restores the
        // resource amount and nothing else.
        if (paid) inventory.ChangeResourceOnlyInMemory(id, price, false);
        throw;
    }
}

void CharacterScreenContext::ShowNotEnough(const std::string& what) {
    engine::Localization& strings = engine::Localization::Current();
    std::string text = strings.GetLocalizedString("You don't have enough {0}");
    // A translation without the mark is shown as it stands; 3 is the length of "{0}".
    if (auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, strings.GetLocalizedString(what));
    MessagePopupBuilder().SetMessage(text).Show();
}

PopupUICtrl* CharacterScreenContext::ShowOverHome(const std::string& address,
                                                  int32_t sortingOrder) {
    // The home screen is an overlay canvas here, so popups over it are overlays too.
    PopupUICtrl* popup = PopupUIBuilder()
                             .SetContentPrefab(address)
                             .SetCanvasRenderMode(engine::RenderMode::ScreenSpaceOverlay)
                             .SetCanvasSortingOrder(sortingOrder)
                             .Show();
    FitToReference(popup);
    return popup;
}

void CharacterScreenContext::FitToReference(PopupUICtrl* popup) {
    // Accepts null, and an existing scaler marks the popup as done, so a second call changes
    // nothing.
    if (!popup || popup->GetComponent<engine::CanvasScaler>()) return;
    popup->gameObject()->AddComponent<engine::CanvasScaler>()->SetReferenceResolution(
        {ReferencePopup::kWidth, ReferencePopup::kHeight});
    engine::CanvasSystem::Current().UpdateLayout();
}

ButtonWithResource* CharacterScreenContext::BuildPriceButton(
    const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
    engine::Vector2 position, Define::Resource resource, const std::string& caption) {
    engine::GameObject* go = ButtonPrefabs::BuildButtonWithResource(parent);
    go->SetName(name);
    auto* rect = engine::RectTransform::Of(go);
    // Equal anchors pin the button to one point of the parent, so it keeps its own size and does
    // not stretch.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    // Centred 24 above the button's top edge with a height of 40, the caption covers 4 to 44 above
    // it.
    auto* label = UiNodes::Node("Caption", go, {0.5f, 1}, {0, 24}, {260, 40});
    UiNodes::Label("Text", label->gameObject(), caption, 26, engine::Color::white());
    auto* button = go->GetComponent<ButtonWithResource>();
    // The cast gives null for a missing frame or one of another type, and the icon is then left
    // alone. The id is set first because LoadImage takes no argument.
    if (auto* frame = dynamic_cast<IResourceFrame*>(button->resourceFrame3.get())) {
        frame->SetResourceId(static_cast<int32_t>(resource));
        frame->LoadImage();
    }
    return button;
}

}  // namespace ramparion
