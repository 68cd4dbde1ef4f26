/*
 * Fills a scrolling list with the characters of one kind and keeps each row in step with the
 * details popups opened from it. Build makes the nodes and sets the references; Start then reads
 * the selected castle place, adds the rows and opens the details of the character standing there.
 * A row announces its popup through an event that leads to Follow, which ties the popup's events
 * to row updates and hands the popup on to the list's own listeners. Centering runs as a routine,
 * because it has to wait for the frame to end.
 */
#include "screens/characters/ListCharacter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/managers/BaseCharacterManager.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/localization/Localization.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/Helper.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/ui/UiNodes.h"
#include "screens/characters/CharacterDetails.h"
#include "screens/characters/CharacterScreenContext.h"

namespace ramparion {

std::vector<int32_t> ListCharacter::CharacterIdsInOrder(Define::CharacterType characterType) {
    std::vector<const CharacterSORow*> rows;
    for (const auto& row : DatabaseConfigManager::Instance().CharacterSO.Rows())
        if (row.Type == characterType) rows.push_back(&row);
    // The sort works on pointers, and being stable it leaves equal keys as they were read: ids 10,
    // 11, 12 with OrderInList 2, 1, 2 come out as 11, 10, 12.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CharacterSORow* a, const CharacterSORow* b) {
                         return a->OrderInList < b->OrderInList;
                     });
    std::vector<int32_t> ids;
    ids.reserve(rows.size());
    for (const CharacterSORow* row : rows) ids.push_back(row->Id);
    return ids;
}

void ListCharacter::Start() {
    CharacterScreenContext::FitToReference(PopupUICtrl::Enclosing(gameObject()));
    const CastleSlot slot = CharacterScreenContext::CurrentSelection();
    CharacterType = slot.CharacterType;
    if (txtHeader) {
        // A kind other than these three gives no header, and the label keeps the text it was built
        // with.
        const char* header = CharacterType == Define::CharacterType::Hero     ? "Heroes"
                             : CharacterType == Define::CharacterType::Leader ? "Leaders"
                             : CharacterType == Define::CharacterType::Tower  ? "Towers"
                                                                              : nullptr;
        if (header) txtHeader->SetText(engine::Localization::Current().GetLocalizedString(header));
    }
    BaseCharacterManager& manager = CharacterScreenContext::Manager(CharacterType);
    // The place is tested first because the result of GetCharacterInPlace is dereferenced at once;
    // 0 stands for an empty place.
    const int32_t onPlace = manager.HaveAnyCharacterOnPlace(slot.Place)
                                ? manager.GetCharacterInPlace(slot.Place)->CharacterId
                                : 0;
    for (int32_t id : CharacterIdsInOrder(CharacterType)) {
        engine::GameObject* go = CharacterRow::Build(characterRowContent.get());
        auto* row = go->GetComponent<CharacterRow>();
        row->Init(id);
        characterRows.emplace_back(row);
        // The listener has to be in place before the row opens its details below, or that first
        // popup could not be followed.
        row->OnCharacterDetailsShow.Add(
            [this, row](CharacterDetails* details) {
                if (details) Follow(*row, *details);
            },
            this);
        if (id == onPlace) {
            centerCharacterRow = engine::Ref<CharacterRow>(row);
            row->ShowCharacterDetails();
        }
    }
    // Started once, after the loop, so that the rows below the centered one exist too when the
    // scroll position is worked out.
    if (centerCharacterRow) StartRoutine(CenterRt());
}

CharacterRow* ListCharacter::Row(int32_t characterId) const {
    for (const auto& row : characterRows)
        if (row && row->CharacterId == characterId) return row.get();
    return nullptr;
}

CharacterDetails* ListCharacter::ShowCharacterDetails(int32_t characterId) {
    CharacterRow* row = Row(characterId);
    // An unknown id throws before anything changes, so the centered row stays the one it was.
    if (!row) throw std::out_of_range("The list has no character " + std::to_string(characterId));
    centerCharacterRow = engine::Ref<CharacterRow>(row);
    CharacterDetails* details = row->ShowCharacterDetails();
    StartRoutine(CenterRt());
    return details;
}

// The handlers hold Refs and test them on each call, since a popup's event can come when the row
// or the list is already gone.
void ListCharacter::Follow(CharacterRow& shown, CharacterDetails& details) {
    engine::Ref<CharacterRow> row(&shown);
    engine::Ref<ListCharacter> self(this);
    details.OnUnlock.Add(
        [row] {
            if (row) row->SetUnlocked();
        },
        this);
    details.OnEquipped.Add(
        [row, self](int32_t, int32_t previous, int32_t) {
            // The replaced character's row is cleared before the shown row is marked. If both are
            // the same character, this order leaves it equipped. A replaced character without a
            // row in this list is skipped.
            if (self && previous > 0)
                if (CharacterRow* before = self->Row(previous)) before->SetTakeOff();
            if (row) row->SetEquipped();
        },
        this);
    details.OnTakeOff.Add(
        [row](int32_t) {
            if (row) row->SetTakeOff();
        },
        this);
    details.OnLevelUp.Add(
        [row](int32_t level) {
            if (row) row->SetLevel(level);
        },
        this);
    // Raised last, so the row updates are already attached when outside listeners receive the
    // popup.
    if (!OnCharacterDetailsShow.Empty()) OnCharacterDetailsShow.Invoke(&details);
}

engine::Routine ListCharacter::CenterRt() {
    // The wait gives rows added in this frame time to be laid out. The target is read only
    // afterwards, so two routines started in the same frame both center on the latest row.
    co_await engine::WaitForEndOfFrame();
    if (scrollView && centerCharacterRow)
        Helper::ScrollViewCenterOnItem(
            *scrollView, *engine::RectTransform::Of(centerCharacterRow->gameObject()));
    co_await engine::WaitForEndOfFrame();
}

engine::GameObject* ListCharacter::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupListCharacter", parent)->gameObject();
    auto* list = root->AddComponent<ListCharacter>();
    engine::GameObject* panel = PopupPrefabs::FramedPanel(root, {1560, 980});
    auto* title = UiNodes::Node("Header", panel, {0.5f, 1}, {0, -50}, {800, 60});
    list->txtHeader = engine::Ref<engine::Text>(UiNodes::Label(
        "TxtHeader", title->gameObject(), "Characters", 44, PopupPrefabs::kPanelEdge));
    auto* scroll = UiNodes::VerticalScrollList(panel, {0, -40}, {1440, 840}, 12);
    auto* content = scroll->content();
    list->scrollView = engine::Ref<engine::ScrollRect>(scroll);
    list->characterRowContent = engine::Ref<engine::GameObject>(content->gameObject());
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
