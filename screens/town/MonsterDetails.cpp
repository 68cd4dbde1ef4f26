/*
 * Fills and runs a popup that switches between a stats page and a list of weak points. Build lays
 * out both pages with empty labels; Init then fills them from the monster table, a temporary level
 * 1 monster and the lab state, and creates an option for each lab row of the same quality. An
 * option's success event leads to OnApplyWeakPointSuccess, which goes back to the stats page and
 * refreshes the weak point there. SetTxtWeakPoint finds the quality through monsterId, so Init has
 * to run first.
 */
#include "screens/town/MonsterDetails.h"

#include <string>

#include "battle/monsters/Monster.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/localization/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/Helper.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/ui/UiNodes.h"
#include "screens/town/TownTexts.h"
#include "state/GD_MonsterLab.h"

namespace ramparion {
namespace {

// The cast cuts the fraction off instead of rounding, so 12.9 shows as "12".
std::string Whole(float value) {
    return std::to_string(static_cast<int64_t>(value));
}

// An unset label is skipped, so Init can run on a layout that has only some of the texts.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// Can be called again for another monster: picture, texts and options are replaced, while the
// button listeners stay from the first call.
void MonsterDetails::Init(int32_t id) {
    monsterId = id;
    const DatabaseConfigManager& config = DatabaseConfigManager::Instance();
    const MonsterSO::Row& row = config.MonsterSO.GetById(id);
    // The handle of an earlier call is given back before the member takes a new one. With an empty
    // address nothing is loaded.
    if (oloadAvatar.IsValid()) oloadAvatar.Release();
    if (imgAvatar && !row.ImageAddress.empty())
        oloadAvatar = Helper::LoadImage(*imgAvatar, row.ImageAddress);
    SetText(txtName, row.Name);
    // Exists only to read the stats, which come from the monster built at level 1 and not from the
    // table row.
    const GameData::Monster monster(id, 1);
    SetText(txtHealth, Whole(monster.HP));
    SetText(txtAtk, Whole(monster.ATK));
    SetText(txtXP, Whole(monster.XPDrop));
    SetText(txtGold, Whole(monster.GoldDrop));
    SetText(txtAtkSpeed, TownTexts::FloatText(monster.ATKSpeed));
    // Resistances are printed without scaling, so the stored value is already in percent: 25 shows
    // as "25%".
    SetText(txtResistBerum, Whole(monster.ResistBerum) + "%");
    SetText(txtResistCendis, Whole(monster.ResistCendis) + "%");
    SetText(txtResistOcus, Whole(monster.ResistOcus) + "%");
    SetText(txtResistThera, Whole(monster.ResistThera) + "%");
    // Held by value, so the kills and the weak point used below come from one snapshot of the lab
    // state.
    const GameData::MonsterInLab entry = GD_MonsterLab::Instance().MonsterInLabs.at(id);
    SetText(txtKill, std::to_string(entry.NumOfKills));
    // Zero or less means that no weak point is in force. Only a positive value may go to
    // SetTxtWeakPoint, which throws when no lab row matches.
    if (entry.WeakPoint <= 0)
        SetText(txtWeakPoint, engine::Localization::Current().GetLocalizedString("Unknown"));
    else
        SetTxtWeakPoint(entry.WeakPoint);
    if (gojSelectWeak) gojSelectWeak->SetActive(false);
    if (gojDetails) gojDetails->SetActive(true);
    // Options from an earlier Init carry that call's monster and kill count, so they are destroyed
    // and rebuilt. Clearing the list keeps OnApplyWeakPointSuccess to the new ones.
    for (auto& option : listWeakPointDetails)
        if (option) engine::Destroy(option->gameObject());
    listWeakPointDetails.clear();
    for (const auto& lab : config.MonsterLabSO.Rows()) {
        if (lab.Quality != row.Quality) continue;
        engine::GameObject* go = prfWeakPointDetails->Instantiate(gojSelectWeak.get());
        go->SetName("WeakPoint" + std::to_string(lab.Row));
        auto* option = go->GetComponent<WeakPointDetails>();
        // The first flag marks the option in force, the second one that still lacks kills. The
        // comparison is strict, so reaching the number is enough: with 50 required, 49 kills give
        // true and 50 give false.
        option->Init(id, row.Quality, lab.Row, lab.Row == entry.WeakPoint,
                     entry.NumOfKills < lab.RequiredKills, lab.RequiredKills);
        option->OnApplyWeakPointSuccess.Add([this](int32_t r) { OnApplyWeakPointSuccess(r); },
                                            this);
        listWeakPointDetails.emplace_back(option);
    }
    // The two buttons outlive a repeated Init, unlike the options, so their listeners are added
    // once; otherwise one click would run them several times.
    if (wired_) return;
    wired_ = true;
    if (btnSelectWeak)
        btnSelectWeak->onClick().Add(
            [this] {
                if (gojSelectWeak) gojSelectWeak->SetActive(true);
                if (gojDetails) gojDetails->SetActive(false);
            },
            this);
    if (btnClose) btnClose->onClick().Add([this] { OnBtnCloseClick(); }, this);
}

// One button serves both pages: on the stats page it closes the popup, on the weak point page it
// only goes back. Without an enclosing popup the click on the stats page does nothing.
void MonsterDetails::OnBtnCloseClick() {
    if (gojDetails && gojDetails->activeSelf()) {
        if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
        return;
    }
    if (gojSelectWeak) gojSelectWeak->SetActive(false);
    if (gojDetails) gojDetails->SetActive(true);
}

// Matches on quality and row number together, because the stored weak point is only a row number
// and the table holds rows for several qualities.
void MonsterDetails::SetTxtWeakPoint(int32_t weakPoint) {
    const auto quality = DatabaseConfigManager::Instance().MonsterSO.GetById(monsterId).Quality;
    for (const auto& lab : DatabaseConfigManager::Instance().MonsterLabSO.Rows()) {
        if (lab.Quality != quality || lab.Row != weakPoint) continue;
        SetText(txtWeakPoint,
                TownTexts::Fill(engine::Localization::Current().GetLocalizedString(lab.Desc),
                                "{Value}", lab.Value));
        return;
    }
    throw std::runtime_error("Sequence contains no matching element");
}

// Every option is set again by comparing its row with the applied one, so the option used before
// loses its mark without having to be remembered.
void MonsterDetails::OnApplyWeakPointSuccess(int32_t row) {
    if (gojSelectWeak) gojSelectWeak->SetActive(false);
    if (gojDetails) gojDetails->SetActive(true);
    for (auto& option : listWeakPointDetails)
        if (option) option->SetIsUsing(option->WeakPoint() == row);
    SetTxtWeakPoint(row);
}

// Gives back the picture that the last Init loaded.
void MonsterDetails::OnDestroy() {
    if (oloadAvatar.IsValid()) oloadAvatar.Release();
}

engine::GameObject* MonsterDetails::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupMonsterDetails", parent)->gameObject();
    auto* details = root->AddComponent<MonsterDetails>();
    auto* panel = PopupPrefabs::FramedPanel(root, {1400, 900});
    auto* page = UiNodes::Stretched("GojDetails", panel)->gameObject();
    details->gojDetails = page;
    auto* avatar =
        UiNodes::Panel("ImgAvatar", page, {0, 1}, {220, -240}, {300, 300}, engine::Color::white());
    avatar->SetRaycastTarget(false);
    details->imgAvatar = avatar;
    auto* name = UiNodes::Node("TxtName", page, {0, 1}, {220, -440}, {360, 60});
    details->txtName = UiNodes::Label("Text", name->gameObject(), "", 38, PopupPrefabs::kPanelEdge);
    // One row per stat: its caption on the left, the value on the right.
    struct Stat {
        const char* node;
        const char* caption;
        // A pointer to member lets the loop below store each new label in the field that belongs
        // to its row.
        engine::Ref<engine::Text> MonsterDetails::*field;
    };
    const Stat stats[] = {
        {"TxtHealth", "Health", &MonsterDetails::txtHealth},
        {"TxtAtk", "Attack", &MonsterDetails::txtAtk},
        {"TxtAtkSpeed", "Attack speed", &MonsterDetails::txtAtkSpeed},
        {"TxtXP", "Experience", &MonsterDetails::txtXP},
        {"TxtGold", "Gold", &MonsterDetails::txtGold},
        {"TxtResistBerum", "Berum resistance", &MonsterDetails::txtResistBerum},
        {"TxtResistCendis", "Cendis resistance", &MonsterDetails::txtResistCendis},
        {"TxtResistOcus", "Ocus resistance", &MonsterDetails::txtResistOcus},
        {"TxtResistThera", "Thera resistance", &MonsterDetails::txtResistThera},
        {"TxtKill", "Kills", &MonsterDetails::txtKill},
    };
    // Rows are 56 high and 58 apart, which leaves a gap of 2. Ten rows take y from -90 to -670, so
    // the weak point line below them sits at -690; another stat moves it down by 58.
    float y = -90;
    for (const Stat& stat : stats) {
        auto* line = UiNodes::Node(stat.node, page, {0, 1}, {900, y}, {760, 56});
        UiNodes::Label("Caption", line->gameObject(), stat.caption, 30, {0.75f, 0.8f, 0.9f, 1},
                       engine::TextAnchor::MiddleLeft);
        details->*stat.field =
            UiNodes::Label("Text", line->gameObject(), "", 30, engine::Color::white(),
                           engine::TextAnchor::MiddleRight);
        y -= 58;
    }
    auto* weak = UiNodes::Node("TxtWeakPoint", page, {0, 1}, {900, y - 20}, {760, 80});
    details->txtWeakPoint = UiNodes::Label("Text", weak->gameObject(), "", 30, {1, 0.6f, 0.4f, 1},
                                           engine::TextAnchor::MiddleLeft);
    details->btnSelectWeak = ButtonPrefabs::MakeButton<KlButton>(
        "BtnSelectWeak", page, {0.5f, 0}, {0, 70}, {360, 80}, {0.6f, 0.3f, 0.3f, 1}, "Weak Points");
    auto* options = UiNodes::Node("GojSelectWeak", panel, {0.5f, 0.5f}, {0, -20},
                                  {WeakPointDetails::kWidth, 760});
    // The layout only places the options; with size control and forced expansion off, they keep
    // the size of their own prefab.
    auto* layout = options->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(16);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    layout->SetChildControlSize(false, false);
    layout->SetChildForceExpand(false, false);
    details->gojSelectWeak = options->gameObject();
    // Hidden from the start so that the two pages, which share the panel, do not overlap.
    options->gameObject()->SetActive(false);
    details->prfWeakPointDetails =
        std::make_shared<engine::Prefab>("WeakPointDetails.prefab", &WeakPointDetails::Build);
    // Kept in btnClose so that Init can attach OnBtnCloseClick, which may go back a page instead
    // of closing.
    details->btnClose = ReferencePopup::AddCloseButton(panel, false);
    return root;
}

}  // namespace ramparion
