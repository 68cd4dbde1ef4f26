/*
 * Fills and updates one entry of the character list from the config tables and the saved character
 * state. Build creates the nodes and wires the widget references, Init binds the row to a
 * character id, and the small setters then change the look without reading the saved state again.
 * A tap opens the detail popup, and when that popup is destroyed the skill icon is brought in line
 * with the owned skills. The row owns its three sprite handles: each is released before another
 * image is loaded into it, and OnDestroy releases them all.
 */
#include "screens/characters/CharacterRow.h"

#include <stdexcept>
#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/buttons/KlButton.h"
#include "framework/ui/UiNodes.h"
#include "screens/characters/CharacterDetails.h"
#include "screens/characters/CharacterScreenContext.h"
#include "state/GD_Character.h"

namespace ramparion {
namespace {

// The canvas order of the detail popup above the home screen's list.
constexpr int32_t kCharacterDetailsSortingOrder = 3;

// Scans in table order, so the first matching row wins. A character without skill rows is an error
// here, not an id of 0.
int32_t FirstSkillRow(int32_t characterId) {
    for (const auto& row : DatabaseConfigManager::Instance().CharacterSkillSO.Rows())
        if (row.CharacterId == characterId) return row.Id;
    throw std::out_of_range("Character " + std::to_string(characterId) + " has no skill");
}

void Release(engine::AssetHandle<engine::Sprite>& handle) {
    if (handle.IsValid()) handle.Release();
}

}  // namespace

// Reads the saved state anew on each call, so comparing the result with skillId tells whether the
// icon shown is out of date.
int32_t CharacterRow::IconSkill() const {
    const GameData::Character* owned = GD_Character::Instance().Find(CharacterId);
    if (owned && !owned->Skills.empty()) return owned->Skills.front();
    return FirstSkillRow(CharacterId);
}

// Shows the icon of skillId, so that field must be set before the call.
void CharacterRow::LoadSkillIcon() {
    Release(skill_);
    if (imgSkill)
        skill_ = Helper::LoadImage(
            *imgSkill,
            DatabaseConfigManager::Instance().CharacterSkillSO.GetById(skillId).ImageAddress);
}

void CharacterRow::Init(int32_t characterId) {
    const auto& config = DatabaseConfigManager::Instance();
    const auto& row = config.CharacterSO.GetById(characterId);
    CharacterId = characterId;
    gameObject()->SetName("Character" + std::to_string(characterId));
    Release(avatar_);
    if (imgCharacterAvatar) avatar_ = Helper::LoadImage(*imgCharacterAvatar, row.ImageAddress);
    if (txtCharacterName) txtCharacterName->SetText(row.Name);
    if (imgElemental) {
        // Released before the element is checked, so a character without one also drops the sprite
        // of an earlier Init.
        Release(elemental_);
        const bool hasElement = row.Elemental != Define::Elemental::None;
        imgElemental->gameObject()->SetActive(hasElement);
        if (hasElement)
            elemental_ =
                Helper::LoadImage(*imgElemental, config.ElementalSO.GetByName(row.Elemental).Image);
    }
    // Stored first because LoadSkillIcon looks the image up by it; the popup's close handler later
    // compares against it.
    skillId = IconSkill();
    LoadSkillIcon();
    // The price text's parent is the panel behind it, so switching the parent hides text and
    // background together.
    engine::GameObject* priceBlock =
        txtGoldToUnlock ? txtGoldToUnlock->transform().parent()->gameObject() : nullptr;
    if (const GameData::Character* owned = GD_Character::Instance().Find(characterId)) {
        if (priceBlock) priceBlock->SetActive(false);
        // Equipped means a place from 1 up: Place 0 hides the mark, Place 2 shows it.
        if (txtEquipped) txtEquipped->gameObject()->SetActive(owned->Place > 0);
        SetLevel(owned->Level());
    } else {
        if (txtEquipped) txtEquipped->gameObject()->SetActive(false);
        if (txtLevel) txtLevel->gameObject()->SetActive(false);
        if (priceBlock) priceBlock->SetActive(true);
        if (txtGoldToUnlock) txtGoldToUnlock->SetText(Helper::ConvertNumberToStr(row.GoldToUnlock));
    }
    if (btn) btn->onClick().Add([this] { ShowCharacterDetails(); }, this);
}

void CharacterRow::SetEquipped() {
    if (txtEquipped) txtEquipped->gameObject()->SetActive(true);
}

void CharacterRow::SetTakeOff() {
    if (txtEquipped) txtEquipped->gameObject()->SetActive(false);
}

// Also switches the text on again, because Init hides it for a character that is not owned.
void CharacterRow::SetLevel(int32_t level) {
    if (!txtLevel) return;
    txtLevel->gameObject()->SetActive(true);
    txtLevel->SetText(std::to_string(level));
}

// Changes the widgets only; nothing is written to the saved state.
void CharacterRow::SetUnlocked() {
    if (txtGoldToUnlock) txtGoldToUnlock->transform().parent()->gameObject()->SetActive(false);
    SetLevel(1);
}

// Answered from the widget and not from the saved state, so a row without the text counts as not
// equipped.
bool CharacterRow::IsEquipped() const {
    return txtEquipped && txtEquipped->gameObject()->activeSelf();
}

bool CharacterRow::ShowsPrice() const {
    return txtGoldToUnlock && txtGoldToUnlock->transform().parent()->gameObject()->activeSelf();
}

CharacterDetails* CharacterRow::ShowCharacterDetails() {
    PopupUICtrl* popup = CharacterScreenContext::ShowOverHome(CharacterDetails::kAddress,
                                                              kCharacterDetailsSortingOrder);
    auto* details =
        popup->ContentGO() ? popup->ContentGO()->GetComponent<CharacterDetails>() : nullptr;
    if (!details) throw std::runtime_error("PopupCharacterDetails.prefab has no CharacterDetails");
    // Comes before the event, so listeners receive details that are already bound to this
    // character.
    details->Init(CharacterId);
    if (!OnCharacterDetailsShow.Empty()) OnCharacterDetailsShow.Invoke(details);
    // The popup can outlive the row, so the callback holds a Ref and stops when the row is gone.
    engine::Ref<CharacterRow> self(this);
    popup->AddListenOnDestroy(
        [self](PopupUICtrl*) {
            CharacterRow* row = self.get();
            if (!row) return;
            // The owned skills may have changed while the popup was open. With skillId 31 and a
            // first owned skill of 32 the icon is reloaded; if it is still 31, nothing is loaded.
            const int32_t shown = row->IconSkill();
            if (shown == row->skillId) return;
            row->skillId = shown;
            row->LoadSkillIcon();
        },
        this);
    return details;
}

void CharacterRow::OnDestroy() {
    Release(avatar_);
    Release(skill_);
    Release(elemental_);
}

engine::GameObject* CharacterRow::Build(engine::GameObject* parent) {
    auto* back = UiNodes::Panel("CharacterRow", parent, {0.5f, 1}, {0, 0}, {kWidth, kHeight},
                                {0.14f, 0.18f, 0.28f, 1});
    engine::GameObject* root = back->gameObject();
    auto* button = root->AddComponent<KlButton>();
    button->SetTargetGraphic(back);
    auto* row = root->AddComponent<CharacterRow>();
    row->btn = engine::Ref<engine::Button>(button);
    auto image = [&](const char* name, float x, float size) {
        auto* img =
            UiNodes::Panel(name, root, {0, 0.5f}, {x, 0}, {size, size}, engine::Color::white());
        // Leaves hit testing to the background panel, which is the button's target graphic.
        img->SetRaycastTarget(false);
        return engine::Ref<engine::Image>(img);
    };
    row->imgCharacterAvatar = image("ImgCharacterAvatar", 70, 100);
    row->imgElemental = image("ImgElemental", 170, 56);
    row->imgSkill = image("ImgSkill", 1000, 90);
    auto text = [&](const char* name, float x, float width, float size, engine::Color color,
                    engine::TextAnchor alignment) {
        // Callers give the left edge while the node is placed by its centre, hence the half width:
        // x 220 with width 420 puts the centre at 430 and the end at 640, just before the level
        // text at 660.
        auto* node = UiNodes::Node(name, root, {0, 0.5f}, {x + width / 2, 0}, {width, kHeight});
        return engine::Ref<engine::Text>(
            UiNodes::Label("Txt", node->gameObject(), "", size, color, alignment));
    };
    row->txtCharacterName =
        text("Name", 220, 420, 38, engine::Color::white(), engine::TextAnchor::MiddleLeft);
    row->txtLevel =
        text("Level", 660, 160, 36, {0.75f, 0.8f, 0.9f, 1}, engine::TextAnchor::MiddleCenter);
    row->txtEquipped =
        text("Equipped", 820, 120, 30, {0.55f, 0.9f, 0.35f, 1}, engine::TextAnchor::MiddleCenter);
    row->txtEquipped->SetText("Equipped");
    auto* price =
        UiNodes::Panel("PriceBlock", root, {1, 0.5f}, {-190, 0}, {300, 80}, {0.85f, 0.7f, 0.3f, 1});
    price->SetRaycastTarget(false);
    // Must stay a direct child of the price panel, because Init, SetUnlocked and ShowsPrice reach
    // the panel as this text's parent.
    row->txtGoldToUnlock = engine::Ref<engine::Text>(
        UiNodes::Label("TxtGoldToUnlock", price->gameObject(), "", 34, {0.1f, 0.08f, 0.02f, 1}));
    return root;
}

}  // namespace ramparion
