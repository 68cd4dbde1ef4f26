/*
 * Shows one element's boosts in a panel placed above the button that opened it. Init fills the
 * header, rebuilds the rows from the boost table, sizes the panel to them and leaves it
 * transparent; PlaceRt then waits for the end of the frame, moves the panel and makes it visible.
 * Update watches for presses that close the popup. The sprite handle of the header image is
 * released before another is loaded and again in OnDestroy.
 */
#include "screens/home/ElementalDetails.h"

#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/localization/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "framework/Helper.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/ui/UiNodes.h"
#include "state/GD_Character.h"

namespace ramparion {

namespace {

// Replaces every {Value} mark: "+{Value}% HP" with 15 becomes "+15% HP". The search goes on from
// the replaced spot, and since a number never contains the mark, the loop ends.
std::string WithValue(std::string text, int32_t value) {
    const std::string key = "{Value}";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), std::to_string(value));
    return text;
}

}  // namespace

int32_t ElementalDetails::PlacedCount(Define::Elemental elemental) {
    const auto& characters = DatabaseConfigManager::Instance().CharacterSO;
    int32_t n = 0;
    // A Place of 0 or below means the character does not count, however many of the element are
    // owned.
    for (const GameData::Character& character : GD_Character::Instance().Characters)
        if (character.Place > 0 && characters.GetById(character.Id).Elemental == elemental) ++n;
    return n;
}

void ElementalDetails::Init(Define::Elemental elemental, engine::Vector3 btnPosition,
                            engine::Rect btnRect) {
    elemental_ = elemental;
    btnPosition_ = btnPosition;
    btnRect_ = btnRect;
    const DatabaseConfigManager& config = DatabaseConfigManager::Instance();
    const auto& row = config.ElementalSO.GetByName(elemental);
    if (engine::Text* name = txtElementalName.get()) name->SetText(row.Name);
    // Init may run again for another element; without this the handle of the former image would be
    // overwritten and never released.
    if (oloadImgElemental_.IsValid()) oloadImgElemental_.Release();
    if (engine::Image* image = imgElemetal.get())
        oloadImgElemental_ = Helper::LoadImage(*image, row.Image);

    // Rows of an earlier Init are destroyed first, since positions and panel height below are
    // taken from the size of this list.
    for (const auto& old : elementalEffectRows_)
        if (ElementalEffectRow* r = old.get()) engine::Destroy(r->gameObject());
    elementalEffectRows_.clear();
    const int32_t placed = PlacedCount(elemental);
    engine::GameObject* wrap = wrpElementalEffect ? wrpElementalEffect.get() : gameObject();
    const ElementalBoostSORow* before = nullptr;
    for (const auto& boost : config.ElementalBoostSO.Rows()) {
        if (boost.Elemental != elemental) continue;
        engine::GameObject* go = prfElementalEffectRow ? prfElementalEffectRow->Instantiate(wrap)
                                                       : ElementalEffectRow::Build(wrap);
        auto* effect = go->GetComponent<ElementalEffectRow>();
        // Compares with the previous row of the same element, so a repeated count is hidden only
        // if the table keeps equal counts next to each other.
        const bool hideCount = before && before->EntityCount == boost.EntityCount;
        const std::string desc =
            WithValue(engine::Localization::Current().GetLocalizedString(boost.Desc), boost.Value);
        // Equality, not a minimum: with counts 2, 2 and 4 and two characters placed, the first two
        // rows are bright, the second without its number; with three placed, none is.
        effect->Init(boost.EntityCount, desc, placed == boost.EntityCount, hideCount);
        // The list size is the index of the new row, so this must run before the append. The rows
        // land at -26, -78, -130 and so on, half a row below the top of each slot.
        engine::RectTransform::Of(go)->SetAnchoredPosition(
            {0, -kRowHeight * (0.5f + static_cast<float>(elementalEffectRows_.size()))});
        elementalEffectRows_.emplace_back(effect);
        before = &boost;
    }
    if (engine::GameObject* panel = popupContent.get()) {
        // Three rows give 120 + 3 * 52 + 30 = 306 in height.
        engine::RectTransform::Of(panel)->SetSizeDelta(
            {640,
             kHeaderHeight + kRowHeight * static_cast<float>(elementalEffectRows_.size()) + 30});
        // Hidden by alpha and not by deactivating, so that the panel still takes part in layout
        // while PlaceRt waits; otherwise it would flash at its old place.
        if (auto* group = panel->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
    }
    StartRoutine(PlaceRt());
}

engine::Routine ElementalDetails::PlaceRt() {
    // The panel has its final size by the end of the frame.
    co_await engine::WaitForEndOfFrame();
    // Looked up after the wait, because the panel may have been destroyed in the meantime.
    engine::GameObject* panel = popupContent.get();
    if (!panel) co_return;
    // The new size has to reach the world rectangle before it is read for the position.
    engine::CanvasSystem::Current().UpdateLayout();
    const engine::Rect content = engine::RectTransform::Of(panel)->WorldRect();
    // The panel is raised by half of both heights: a button at y 200 that is 80 high and a panel
    // 306 high give 200 + 153 + 40 = 393.
    panel->transform().SetPosition({btnPosition_.x,
                                    btnPosition_.y + content.height / 2 + btnRect_.height / 2,
                                    btnPosition_.z});
    if (auto* group = panel->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
}

void ElementalDetails::Update() {
    engine::EventSystem& events = engine::EventSystem::Current();
    if (!events.pointerDownThisFrame()) return;
    // The popup stays open only if nothing is selected and the raycast check accepts the panel;
    // any other press closes it.
    if (!events.currentSelectedGameObject() && Helper::CheckUIRayCast(popupContent.get())) return;
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

void ElementalDetails::OnDestroy() {
    if (oloadImgElemental_.IsValid()) oloadImgElemental_.Release();
}

engine::GameObject* ElementalDetails::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupElementalDetails", parent)->gameObject();
    auto* details = root->AddComponent<ElementalDetails>();
    auto* panel = UiNodes::Panel("PopupContent", root, {0.5f, 0.5f}, {0, 0}, {640, 400},
                                 PopupPrefabs::kPanel);
    // Init and PlaceRt hide and show the panel through this group.
    panel->gameObject()->AddComponent<engine::CanvasGroup>();
    details->popupContent = panel->gameObject();
    auto* image = UiNodes::Panel("ImgElemetal", panel->gameObject(), {0, 1}, {60, -60}, {80, 80},
                                 engine::Color::white());
    image->SetRaycastTarget(false);
    details->imgElemetal = engine::Ref<engine::Image>(image);
    auto* name =
        UiNodes::Node("TxtElementalName", panel->gameObject(), {0.5f, 1}, {40, -60}, {440, 60});
    details->txtElementalName = engine::Ref<engine::Text>(
        UiNodes::Label("Text", name->gameObject(), "", 40, PopupPrefabs::kPanelEdge));
    // The node has no height of its own; rows hang down from its top, which starts right under the
    // header.
    auto* rows = UiNodes::Node("WrpElementalEffect", panel->gameObject(), {0.5f, 1},
                               {0, -kHeaderHeight}, {600, 0});
    details->wrpElementalEffect = rows->gameObject();
    details->prfElementalEffectRow =
        std::make_shared<engine::Prefab>("ElementalEffectRow.prefab", &ElementalEffectRow::Build);
    return root;
}

// Has to run before the registry is asked for kAddress.
void ElementalDetails::RegisterPrefab(engine::AssetRegistry& registry) {
    registry.RegisterPrefab(kAddress, &Build);
}

}  // namespace ramparion
