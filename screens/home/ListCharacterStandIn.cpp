/*
 * Builds the character list popup in code and registers that builder under the popup's address.
 * Build creates the panel and stores its labels and button in the component's references; Start
 * then connects the close button. Init and ShowCharacterDetails keep the values they are given and
 * write them to the labels.
 */
#include "screens/home/ListCharacterStandIn.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/ui/UiNodes.h"

namespace ramparion {

// The place is stored even when there is no title label. Place 3 gives a title made of the type's
// name followed by " place 3".
void ListCharacterStandIn::Init(Define::CharacterType characterType, int32_t place) {
    characterType_ = characterType;
    place_ = place;
    if (engine::Text* title = txtTitle.get())
        title->SetText(ToString(characterType) + " place " + std::to_string(place));
}

void ListCharacterStandIn::ShowCharacterDetails(int32_t characterId) {
    shownCharacterId_ = characterId;
    if (engine::Text* details = txtDetails.get())
        details->SetText("Character " + std::to_string(characterId));
}

void ListCharacterStandIn::Start() {
    // The handler holds a reference that it tests on each click, so a click after the component is
    // gone does nothing.
    engine::Ref<ListCharacterStandIn> self(this);
    if (engine::Button* b = btnClose.get())
        b->onClick().Add(
            [self] {
                if (!self) return;
                if (PopupUICtrl* popup = PopupUICtrl::Enclosing(self->gameObject()))
                    popup->DestroyPopup();
            },
            this);
}

engine::GameObject* ListCharacterStandIn::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupListCharacter", parent)->gameObject();
    auto* list = root->AddComponent<ListCharacterStandIn>();
    auto* panel = PopupPrefabs::FramedPanel(root, {760, 420});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -55}, {680, 60});
    // This caption stands until Init replaces it with the type and place.
    list->txtTitle = engine::Ref<engine::Text>(
        UiNodes::Label("Text", title->gameObject(), "CHARACTERS", 40, PopupPrefabs::kPanelEdge));
    auto* details = UiNodes::Node("Details", panel, {0.5f, 0.5f}, {0, 10}, {680, 60});
    // Empty to match a shownCharacterId of 0, until ShowCharacterDetails fills it.
    list->txtDetails = engine::Ref<engine::Text>(
        UiNodes::Label("Text", details->gameObject(), "", 32, engine::Color::white()));
    list->btnClose = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnClose", panel, {0.5f, 0}, {0, 70}, {220, 76}, {0.7f, 0.3f, 0.25f, 1}, "Close"));
    return root;
}

void ListCharacterStandIn::RegisterPrefab(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(kAddress, &Build);
}

}  // namespace ramparion
