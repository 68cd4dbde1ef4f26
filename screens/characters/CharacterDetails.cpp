#include "screens/characters/CharacterDetails.h"

#include <stdexcept>

#include "battle/managers/BaseCharacterManager.h"
#include "battle/skills/SkillHelper.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/config/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/Helper.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/popups/PopupUICtrl.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/ui/UiNodes.h"
#include "screens/characters/CharacterHelper.h"
#include "screens/characters/CharacterScreenContext.h"
#include "screens/characters/CharacterSkill.h"
#include "state/GD_Appmetrica.h"
#include "state/GD_Character.h"
#include "state/GD_Inventory.h"

namespace ramparion {
namespace {

// Holds the input blocker for as long as it lives, so an awaited step cannot be tapped twice.
class ClickBlock {
  public:
    // Without a manager nothing is shown and shown_ stays false, so the destructor has nothing to
    // undo.
    ClickBlock() {
        if (PopupPreventClickManager::HasInstance()) {
            PopupPreventClickManager::Instance().Show();
            shown_ = true;
        }
    }
    ~ClickBlock() {
        // The manager is looked up again because it may have gone while the block was held. Hide
        // runs only to match an earlier Show.
        if (shown_ && PopupPreventClickManager::HasInstance())
            PopupPreventClickManager::Instance().Hide();
    }
    // A copy would call Hide a second time for a single Show.
    ClickBlock(const ClickBlock&) = delete;
    ClickBlock& operator=(const ClickBlock&) = delete;

  private:
    bool shown_ = false;
};

}  // namespace

// The attribute names handed to SkillHelper when passive boosts are generated. The list is built
// on the first call and lives on, so the returned reference stays valid.
const std::vector<std::string>& CharacterDetails::boostAttributes() {
    static const std::vector<std::string> attributes = {
        "ATK", "DEF", "ATKSpeed", "HP", "CritRateFlat", "CritDMGFlat", "MoveSpeed"};
    return attributes;
}

// Null for a locked character, which callers use as their test for ownership. It depends on
// isUnlocked_, so a fresh unlock stays invisible here until that flag is set.
GameData::Character* CharacterDetails::characterData() const {
    return isUnlocked_ ? GD_Character::Instance().Find(characterId) : nullptr;
}

// Picks the manager by characterType, so it gives the right one only after Init has set that
// field.
BaseCharacterManager& CharacterDetails::Manager() const {
    return CharacterScreenContext::Manager(characterType);
}

void CharacterDetails::Init(int32_t id) {
    const auto& config = DatabaseConfigManager::Instance();
    const auto& row = config.CharacterSO.GetById(id);
    // The selected place is read once here, and the equip and take off actions keep using this
    // value.
    currentPlaceSelection = CharacterScreenContext::CurrentSelection().Place;
    characterId = id;
    characterType = row.Type;
    isUnlocked_ = GD_Character::Instance().Find(id) != nullptr;
    BaseCharacterManager& manager = Manager();
    // Stays null when no unit of this character is on the map. SetTxtForStatistic then builds
    // preview stats instead.
    characterOnMap = engine::Ref<BaseCharacterController>(
        manager.HaveAnyCharacterOnMap(id) ? manager.GetFirstCharacterOnMap(id) : nullptr);

    if (txtTitle) txtTitle->SetText(row.Name);
    if (txtClass) {
        txtClass->SetText(std::string(NameOf(row.Class)));
        // A character of class None has its class label hidden rather than showing the name of
        // that value.
        txtClass->gameObject()->SetActive(row.Class != Define::CharacterClass::None);
    }
    SetTxtForStatistic();
    SetUpBtnActive();

    // The 3D preview waits until the popup's opening animation has completed. Outside a popup no
    // preview is built.
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) {
        engine::Ref<CharacterDetails> self(this);
        popup->AddListenOnAnimShowedCompleted(
            [self](PopupUICtrl*) {
                CharacterDetails* details = self.get();
                // The popup may be gone by the time this runs, so the object is reached through
                // the Ref. An existing preview is kept, so a repeated call doesn't build a second
                // one.
                if (!details || !details->wrpPreview || details->preview) return;
                details->preview =
                    engine::Ref<CharacterDetails_3dModel>(CharacterDetails_3dModel::Build(
                        details->wrpPreview.get(), {0.5f, 0.5f}, {0, 0}, {420, 520}));
                details->preview->Init(details->characterId);
            },
            this);
    }

    if (GameData::Character* data = characterData())
        SetLevelText(data->Level(), false);
    else if (txtLv)
        txtLv->SetText("Lv. 1");

    if (characterDetails_Skill) {
        if (GameData::Character* data = characterData()) {
            characterDetails_Skill->Init(data->Skills, characterOnMap.get());
        } else {
            // A locked character has no skill record, so the first configured skill that belongs
            // to it is shown alone, without a unit.
            for (const auto& skill : config.CharacterSkillSO.Rows()) {
                if (skill.CharacterId != id) continue;
                characterDetails_Skill->Init({skill.Id}, nullptr);
                break;
            }
        }
    }

    if (imgElemental) {
        // The handle from an earlier Init is released before it is overwritten; the last one is
        // released in OnDestroy.
        if (elementalIcon_.IsValid()) elementalIcon_.Release();
        elementalIcon_ =
            Helper::LoadImage(*imgElemental, config.ElementalSO.GetByName(row.Elemental).Image);
    }

    if (btnUnlock) btnUnlock->onClick.Add([this] { OnBtnUnlockClick(); }, this);
    if (btnLevelUp) btnLevelUp->onClick.Add([this] { OnBtnLevelUpClick(); }, this);
    if (btnEquip) btnEquip->onClick().Add([this] { OnBtnEquipClick().Forget(); }, this);
    if (btnTakeOff) btnTakeOff->onClick().Add([this] { OnBtnTakeOffClick(); }, this);
    if (btnSkill) btnSkill->onClick().Add([this] { OnBtnSkillClick(); }, this);
    CheckTutorial();

    // Has to come after SetUpBtnActive, which shows the level up button for an unlocked character
    // without looking at this setting.
    if (row.CanNotLevelUp && btnLevelUp) btnLevelUp->gameObject()->SetActive(false);
}

void CharacterDetails::SetUpBtnActive() {
    // Generic so that it takes both button types, and it skips references that were not filled.
    auto show = [](const auto& ref, bool on) {
        if (ref) ref->gameObject()->SetActive(on);
    };
    if (GameData::Character* data = characterData()) {
        show(btnUnlock, false);
        show(btnLevelUp, true);
        show(btnSkill, true);
        // Follows the show call above because it may hide the button again at the maximum level.
        ReloadBtnLevelUp();
        // Exactly one of the two shows. With place 3 selected, a character recorded on place 3
        // gets Take off, and one recorded on any other place gets Equip.
        show(btnTakeOff, data->Place == currentPlaceSelection);
        show(btnEquip, data->Place != currentPlaceSelection);
    } else {
        show(btnLevelUp, false);
        show(btnEquip, false);
        show(btnTakeOff, false);
        show(btnSkill, true);
        show(btnUnlock, true);
        if (btnUnlock)
            btnUnlock->SetAmount(
                DatabaseConfigManager::Instance().CharacterSO.GetById(characterId).GoldToUnlock);
    }
}

// Sets the price for the next level from the current one, or hides the button at the maximum
// level. The amount set here is also what OnBtnLevelUpClick charges.
void CharacterDetails::ReloadBtnLevelUp() {
    GameData::Character* data = characterData();
    if (!data || !btnLevelUp) return;
    GD_Character& characters = GD_Character::Instance();
    if (characters.IsMaxLevel(data->Level())) {
        btnLevelUp->gameObject()->SetActive(false);
        return;
    }
    btnLevelUp->gameObject()->SetActive(true);
    btnLevelUp->SetAmount(characters.GetGoldNeedForLevelUp(data->Level()));
}

// Prefers the stats of the unit on the map and falls back to the preview. SetTxtForStatistic makes
// sure that one of them exists before it calls this.
const StatsModule& CharacterDetails::ShownStats() const {
    if (characterOnMap && characterOnMap->StatsModule()) return *characterOnMap->StatsModule();
    if (!previewStats_) throw std::logic_error("CharacterDetails has no stats before Init");
    return *previewStats_;
}

void CharacterDetails::SetTxtForStatistic() {
    // The booster was built on the preview stats, so it is dropped before them.
    PassiveAttributeBooster.reset();
    previewStats_.reset();
    // With a live unit no preview is made, and the numbers come straight from its own stats
    // module.
    if (!characterOnMap || !characterOnMap->StatsModule()) {
        if (GameData::Character* data = characterData()) {
            previewStats_ = std::make_unique<StatsModule>(nullptr, *data);
            PassiveAttributeBooster =
                std::make_unique<ramparion::PassiveAttributeBooster>(*previewStats_);
            const auto& skills = DatabaseConfigManager::Instance().CharacterSkillSO;
            for (int32_t skillId : data->Skills) {
                // Only passive skills that affect the character itself change the numbers shown
                // here.
                if (!skills.GetById(skillId).PassiveBoostImpactOnSelf) continue;
                const auto boosts = SkillHelper::GeneratePassiveAttributeBoosts(
                    static_cast<Define::CharacterSkill>(skillId),
                    SkillHelper::FetchOriginalSkillValues(skillId), boostAttributes());
                // A skill may yield no boost for these attributes, so an empty list or a null
                // first entry adds nothing.
                if (!boosts.empty() && boosts.front())
                    PassiveAttributeBooster->Apply(boosts.front()->TheBoost);
            }
        } else {
            // With no saved record, a locked character is shown with the stats of a level 1 one
            // and without skill boosts.
            const GameData::Character levelOne(characterId, 1, 0, characterType, {});
            previewStats_ = std::make_unique<StatsModule>(nullptr, levelOne);
        }
    }
    const StatsModule& stats = ShownStats();
    using Character::Helper;
    if (txtDMG) txtDMG->SetText(Helper::WholeText(stats.DMG()));
    if (txtAtkSpeed) txtAtkSpeed->SetText(Helper::ThreeDecimalsText(stats.ATKSpeed()));
    if (txtCritRate) txtCritRate->SetText(Helper::FloatText(stats.CritRate()) + "%");
    if (txtCritDMG) txtCritDMG->SetText(Helper::FloatText(stats.CritDMG()) + "%");
    if (txtHP) txtHP->SetText(Helper::WholeText(stats.FullHP()));
    if (txtDEF) txtDEF->SetText(Helper::FloatText(stats.DEF()));
}

// The maximum level reads "Lv. MAX" only if showMax is set; otherwise the plain number is written,
// as Init does.
void CharacterDetails::SetLevelText(int32_t level, bool showMax) {
    if (!txtLv) return;
    if (showMax && GD_Character::Instance().IsMaxLevel(level))
        txtLv->SetText("Lv. MAX");
    else
        txtLv->SetText("Lv. " + std::to_string(level));
}

// Checks the gold, pays, unlocks, and then goes straight on to equip the character on the selected
// place.
void CharacterDetails::OnBtnUnlockClick() {
    if (isUnlocked_ || isEquipping_) return;
    const int64_t price =
        DatabaseConfigManager::Instance().CharacterSO.GetById(characterId).GoldToUnlock;
    GD_Inventory& inventory = GD_Inventory::Instance();
    if (!inventory.HaveEnoughGold(price)) {
        CharacterScreenContext::ShowNotEnough("Gold");
        return;
    }
    CharacterScreenContext::PayTogether(Define::Resource::Gold, price, [&] {
        GD_Character::Instance().Unlock(characterId, characterType);
    });
    // Must be set before the equip call below, which returns at once for a locked character. From
    // here on characterData finds the new record too.
    isUnlocked_ = true;
    GD_Appmetrica::Instance().CharacterUnlock(characterId);
    OnUnlock.Invoke();
    // Forget lets the coroutine run on without this handler waiting for it.
    OnBtnEquipClick().Forget();
}

void CharacterDetails::OnBtnLevelUpClick() {
    GameData::Character* data = characterData();
    if (!data || isEquipping_ || !btnLevelUp) return;
    GD_Character& characters = GD_Character::Instance();
    if (characters.IsMaxLevel(data->Level())) return;
    // The charge is the amount shown on the button, which ReloadBtnLevelUp keeps in step with the
    // level.
    const int64_t price = btnLevelUp->Amount();
    GD_Inventory& inventory = GD_Inventory::Instance();
    if (!inventory.HaveEnoughGold(price)) {
        CharacterScreenContext::ShowNotEnough("Gold");
        return;
    }
    // Worked out before paying and kept in a local, so the record, the event, the unit and the
    // label all get the same number: from level 4 each of them receives 5.
    const int32_t level = data->Level() + 1;
    CharacterScreenContext::PayTogether(Define::Resource::Gold, price, [&] {
        characters.UpdateLevel(characterId, level, characterType);
    });
    // Puts the following level's price on the button before the next click can read it, or hides
    // the button once the maximum is reached.
    ReloadBtnLevelUp();
    OnLevelUp.Invoke(level);
    // Wherever the unit stands, not only on the selected place.
    BaseCharacterManager& manager = Manager();
    // A place of 0 or less means there is no unit to raise, and only the record changes.
    if (const int32_t place = CharacterScreenContext::PlaceOnMap(manager, characterId); place > 0)
        manager.LevelUp(characterId, place, level);
    // Comes after the unit's own level up, because the live unit's stats are read when there is
    // one.
    SetTxtForStatistic();
    SetLevelText(level, true);
}

// Puts the character on the selected place, moving its unit if one is already on the map and
// otherwise waiting for a new one. isEquipping_ turns away other unlock, level up, equip and take
// off clicks meanwhile.
engine::Task<void> CharacterDetails::OnBtnEquipClick() {
    if (isEquipping_ || !isUnlocked_) co_return;
    isEquipping_ = true;
    // Lives in the coroutine's frame, so input stays blocked across the wait and is released on
    // every way out, exceptions included.
    ClickBlock block;
    // This component may be destroyed during the wait. What is needed afterwards is therefore
    // copied to locals, and the object itself is reached only through the Ref.
    engine::Ref<CharacterDetails> self(this);
    const int32_t id = characterId;
    const Define::CharacterType type = characterType;
    const int32_t place = currentPlaceSelection;
    BaseCharacterManager& manager = Manager();
    // Read before the move or equip changes who stands there; 0 stands for an empty place.
    const int32_t previous = manager.HaveAnyCharacterOnPlace(place)
                                 ? manager.GetCharacterInPlace(place)->CharacterId
                                 : 0;
    try {
        if (manager.HaveAnyCharacterOnMap(id))
            manager.MovePlace(id, CharacterScreenContext::PlaceOnMap(manager, id), place);
        else
            co_await manager.Equip(id, place);
    } catch (...) {
        // Clears the flag so the buttons answer again after a failure, if the popup still exists.
        // The record is left untouched because the exception skips the code below.
        if (self) self->isEquipping_ = false;
        throw;
    }
    // The unit stands on the place now: the record follows even when the popup was closed
    // meanwhile.
    GD_Character::Instance().Equip(id, type, place);
    CharacterDetails* details = self.get();
    // With the popup gone, no event is raised and there is nothing left to close.
    if (!details) co_return;
    details->isEquipping_ = false;
    // Listeners get the place, the character that stood there before (0 for none) and the new one.
    // Closing comes last because it destroys the popup this component sits in.
    details->OnEquipped.Invoke(place, previous, id);
    details->ClosePopup();
}

// Clears the saved record first, then removes the unit if it stands on the selected place, and
// closes the popup after listeners have been told.
void CharacterDetails::OnBtnTakeOffClick() {
    if (!isUnlocked_ || isEquipping_) return;
    GD_Character::Instance().TakeOff(characterId, characterType);
    BaseCharacterManager& manager = Manager();
    if (manager.HaveCharacter(characterId, currentPlaceSelection))
        manager.TakeOff(characterId, currentPlaceSelection);
    OnTakeOff.Invoke(currentPlaceSelection);
    ClosePopup();
}

// Opens the skill popup and returns it. For a locked character it is only shown: none of the
// listeners below are attached, so closing it leaves this popup open.
PopupUICtrl* CharacterDetails::OnBtnSkillClick() {
    PopupUICtrl* popup = ReferencePopup::Show(CharacterSkill::kAddress);
    auto* skill = ReferencePopup::ContentOf<CharacterSkill>(popup);
    if (!skill) throw std::runtime_error("PopupCharacterSkill.prefab has no CharacterSkill");
    skill->Init(characterId, isUnlocked_);
    if (!isUnlocked_) return popup;
    engine::Ref<CharacterDetails> self(this);
    skill->OnResetSkillSuccessEvent.Add(
        [self] {
            // The Ref guards against this popup having been destroyed while the skill popup was
            // still open.
            if (self) self->OnResetSkillSuccess();
        },
        this);
    skill->OnUnlockSkillSuccessEvent.Add(
        [self](int32_t id) {
            if (self) self->OnUnlockSkillSuccess(id);
        },
        this);
    popup->AddListenOnDestroy(
        [self](PopupUICtrl*) {
            // For an unlocked character, closing the skill popup closes this one as well.
            if (CharacterDetails* details = self.get()) details->ClosePopup();
        },
        this);
    return popup;
}

// Empties the skill list and works the stats out again, so a preview is rebuilt from the skills
// the record holds now.
void CharacterDetails::OnResetSkillSuccess() {
    if (characterDetails_Skill) characterDetails_Skill->Clear();
    SetTxtForStatistic();
}

// Adds the one new skill to the list and refreshes the numbers, which may include a passive boost
// from it.
void CharacterDetails::OnUnlockSkillSuccess(int32_t skillId) {
    if (characterDetails_Skill) characterDetails_Skill->Add(skillId);
    SetTxtForStatistic();
}

// Queues the step that points at the skill button, but only if the button exists and the tutorial
// accepts that step now.
void CharacterDetails::CheckTutorial() {
    TutorialManager& tutorials = TutorialManager::Instance();
    if (!btnSkill ||
        !tutorials.CheckStepIsValid(TutorialStepEnum::UpgradeHeroSkill_ClickToShowSkillTree))
        return;
    // The lambda holds its own Ref to the button and needs nothing else from this component when
    // the queue calls it.
    engine::Ref<engine::Button> spotlit = btnSkill;
    tutorials.AddStepToQueue(TutorialStepEnum::UpgradeHeroSkill_ClickToShowSkillTree,
                             [spotlit](int32_t tutorialId, int32_t stepId) {
                                 auto builder = std::make_shared<TutorialFocusButtonBuilder>();
                                 builder->SetTutorial(tutorialId, stepId).SetButton(spotlit.get());
                                 return builder;
                             });
}

// Does nothing when the component was built outside a popup.
void CharacterDetails::ClosePopup() {
    if (PopupUICtrl* popup = PopupUICtrl::Enclosing(gameObject())) popup->DestroyPopup();
}

void CharacterDetails::OnDestroy() {
    if (elementalIcon_.IsValid()) elementalIcon_.Release();
}

namespace {

// Builds one row with its label on the left and returns the empty text on the right for the value.
// Rows are 62 apart and 54 high, which leaves a gap of 8; index 2 sits at -40 - 62 * 2 = -164.
engine::Text* StatRow(engine::GameObject* parent, const char* name, const char* label, int index) {
    auto* row = UiNodes::Panel(name, parent, {0, 1}, {230, -40.0f - 62.0f * index}, {440, 54},
                               {0.12f, 0.15f, 0.23f, 1});
    row->SetRaycastTarget(false);
    auto* caption = UiNodes::Node("Label", row->gameObject(), {0, 0.5f}, {110, 0}, {200, 54});
    UiNodes::Label("Text", caption->gameObject(), label, 28, {0.75f, 0.8f, 0.9f, 1},
                   engine::TextAnchor::MiddleLeft);
    auto* value = UiNodes::Node("Value", row->gameObject(), {1, 0.5f}, {-110, 0}, {200, 54});
    return UiNodes::Label("Txt", value->gameObject(), "", 30, engine::Color::white(),
                          engine::TextAnchor::MiddleRight);
}

}  // namespace

// Builds the whole layout with empty texts and returns the root. It attaches no handlers of this
// component to the action buttons and loads no character; Init does both.
engine::GameObject* CharacterDetails::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupCharacterDetails", parent)->gameObject();
    auto* details = root->AddComponent<CharacterDetails>();
    engine::GameObject* panel = PopupPrefabs::FramedPanel(root, {1560, 900});

    auto* header = UiNodes::Node("Header", panel, {0.5f, 1}, {0, -60}, {1400, 80});
    auto* title = UiNodes::Node("Title", header->gameObject(), {0, 0.5f}, {300, 0}, {560, 80});
    details->txtTitle = engine::Ref<engine::Text>(UiNodes::Label("TxtTitle", title->gameObject(),
                                                                 "", 46, PopupPrefabs::kPanelEdge,
                                                                 engine::TextAnchor::MiddleLeft));
    auto* level = UiNodes::Node("Level", header->gameObject(), {0, 0.5f}, {700, 0}, {220, 80});
    details->txtLv = engine::Ref<engine::Text>(
        UiNodes::Label("TxtLv", level->gameObject(), "", 36, engine::Color::white()));
    auto* cls = UiNodes::Node("Class", header->gameObject(), {0, 0.5f}, {930, 0}, {220, 80});
    details->txtClass = engine::Ref<engine::Text>(
        UiNodes::Label("TxtClass", cls->gameObject(), "", 30, {0.75f, 0.8f, 0.9f, 1}));
    auto* element = UiNodes::Panel("ImgElemental", header->gameObject(), {0, 0.5f}, {1100, 0},
                                   {64, 64}, engine::Color::white());
    element->SetRaycastTarget(false);
    details->imgElemental = engine::Ref<engine::Image>(element);

    auto* preview = UiNodes::Node("WrpPreview", panel, {0, 0.5f}, {270, 10}, {440, 540});
    details->wrpPreview = engine::Ref<engine::GameObject>(preview->gameObject());

    auto* stats = UiNodes::Node("Stats", panel, {0, 1}, {690, -470}, {460, 400});
    engine::GameObject* statsGo = stats->gameObject();
    // The order of the indexes is the order on screen, from the top down.
    details->txtDMG = engine::Ref<engine::Text>(StatRow(statsGo, "DMG", "DMG", 0));
    details->txtAtkSpeed = engine::Ref<engine::Text>(StatRow(statsGo, "AtkSpeed", "ATK Speed", 1));
    details->txtCritRate = engine::Ref<engine::Text>(StatRow(statsGo, "CritRate", "Crit Rate", 2));
    details->txtCritDMG = engine::Ref<engine::Text>(StatRow(statsGo, "CritDMG", "Crit DMG", 3));
    details->txtHP = engine::Ref<engine::Text>(StatRow(statsGo, "HP", "HP", 4));
    details->txtDEF = engine::Ref<engine::Text>(StatRow(statsGo, "DEF", "DEF", 5));

    details->characterDetails_Skill = engine::Ref<CharacterDetails_Skill>(
        CharacterDetails_Skill::Build(panel, {1, 0.5f}, {-310, 40}, {560, 600}));

    auto* buttons = UiNodes::Node("Buttons", panel, {0.5f, 0}, {0, 90}, {1400, 110});
    engine::GameObject* row = buttons->gameObject();
    // Shares its position with the level up button. SetUpBtnActive shows the one only when it
    // hides the other, so they don't overlap.
    details->btnUnlock = engine::Ref<ButtonWithResource>(CharacterScreenContext::BuildPriceButton(
        "BtnUnlock", row, {0.5f, 0}, {-300, 55}, Define::Resource::Gold, "Unlock"));
    details->btnLevelUp = engine::Ref<ButtonWithResource>(CharacterScreenContext::BuildPriceButton(
        "BtnLevelUp", row, {0.5f, 0}, {-300, 55}, Define::Resource::Gold, "Level up"));
    const engine::Color blue{0.2f, 0.45f, 0.8f, 1};
    // Equip and Take off share the middle position in the same way, chosen by whether the
    // character is on the selected place.
    details->btnEquip = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnEquip", row, {0.5f, 0}, {0, 55}, {260, 90}, blue, "Equip"));
    details->btnTakeOff = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnTakeOff", row, {0.5f, 0}, {0, 55}, {260, 90}, {0.7f, 0.35f, 0.25f, 1}, "Take off"));
    details->btnSkill = engine::Ref<engine::Button>(ButtonPrefabs::MakeButton<KlButton>(
        "BtnSkill", row, {0.5f, 0}, {300, 55}, {260, 90}, {0.45f, 0.3f, 0.7f, 1}, "Skills"));
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
