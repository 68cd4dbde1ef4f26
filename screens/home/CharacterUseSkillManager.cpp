/*
 * Follows the battle's start and end and keeps one list of skill buttons in between. The start
 * sizes the list, fills it from the hero, leader and tower managers in that order, and may
 * schedule the tutorial step. LateUpdate then moves buttons whose character or view has changed,
 * and a death empties a slot without shifting the others. The end drops subscriptions, routines,
 * buttons and the list itself; an absent list is what makes the per-frame and death handlers do
 * nothing between battles.
 */
#include "screens/home/CharacterUseSkillManager.h"

#include <algorithm>
#include <exception>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/StatsModule.h"
#include "battle/managers/BaseCharacterManager.h"
#include "battle/skills/SkillManagerModule.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "screens/home/BattleFollow.h"
#include "screens/home/BattleSpeedUI.h"
#include "state/GD_Character.h"
#include "state/GD_Tutorial.h"

namespace ramparion {

using AT = Define::SkillActivateType;
using CT = Define::CharacterType;

namespace {

// Searches the rows itself so that a skill id without a row is simply passed over. One Active or
// AutoActive skill is enough.
bool OwnsCastSkill(const GameData::Character& record) {
    const auto& rows = DatabaseConfigManager::Instance().CharacterSkillSO.Rows();
    for (int32_t skill : record.Skills) {
        auto row = std::find_if(rows.begin(), rows.end(),
                                [skill](const CharacterSkillSORow& r) { return r.Id == skill; });
        if (row != rows.end() &&
            (row->ActivateType == AT::Active || row->ActivateType == AT::AutoActive))
            return true;
    }
    return false;
}

BattleSpeedUI* Speed() {
    return GameAccessVariable::HasInstance() ? GameAccessVariable::Instance().BattleSpeedUI.get()
                                             : nullptr;
}

}  // namespace

void CharacterUseSkillManager::Awake() {
    // The search includes inactive children, so the surface is found even if the template has it
    // switched off. It is then kept inactive until a pick needs it.
    if (SelectToCastSkill* surface =
            gameObject()->GetComponentInChildren<SelectToCastSkill>(true)) {
        selectToCastSkill = surface;
        surface->gameObject()->SetActive(false);
    }
}

void CharacterUseSkillManager::Init() {
    // The returned manager is stored because OnDestroy needs it to unfollow; both callbacks
    // capture this and must not outlive it.
    gameManager_ = BattleFollow::Follow(
        this, [this](BattleMode m, int32_t l, bool r) { OnBattleStart(m, l, r); },
        [this](Define::BattleEndStatus s, BattleMode m, int32_t l, bool r) {
            OnBattleEnd(s, m, l, r);
        });
}

void CharacterUseSkillManager::OnDestroy() {
    BattleFollow::Unfollow(gameManager_, this);
}

// Null covers three cases: no battle running, a slot past the end, and a slot that is empty or
// whose button is gone.
CharacterUseSkillButton* CharacterUseSkillManager::Button(size_t slot) const {
    if (!characterUseSkillButtons || slot >= characterUseSkillButtons->size()) return nullptr;
    return (*characterUseSkillButtons)[slot].get();
}

void CharacterUseSkillManager::OnBattleStart(BattleMode, int32_t, bool) {
    size_t count = 0;
    for (const GameData::Character& record : GD_Character::Instance().Characters)
        if ((record.Type == CT::Hero || record.Type == CT::Leader || record.Type == CT::Tower) &&
            record.Place > 0 && OwnsCastSkill(record))
            ++count;
    // Replaces any earlier list with that many empty slots. The count is only an estimate:
    // characters skipped later leave empty slots at the end.
    characterUseSkillButtons.emplace(count);
    // One index runs through all three managers, so slots follow on without gaps: with three
    // heroes, one leader and two towers that all get buttons, they take slots 0 to 2, 3, and 4 to
    // 5.
    size_t index = 0;
    if (GameManager* gm = gameManager_.get()) {
        for (BaseCharacterManager* manager :
             {gm->HeroManager(), gm->LeaderManager(), gm->TowerManager()})
            if (manager) InstantiateSkillButtons(manager->Characters(), index);
    }
    // Above every button, so a pick is never taken by a button under the pointer.
    if (SelectToCastSkill* surface = selectToCastSkill.get())
        surface->transform().SetAsLastSibling();
    // The buttons were just placed with this view, so recording it spares the next LateUpdate from
    // placing them all again. Without a camera it stays empty, and the first frame that has one
    // places every button.
    view_ = ViewOf(engine::Camera::main());
    CheckTutorial();
}

// Needs the list to exist already. The index moves on only when a button is made, so a skipped
// character takes no slot, and the caller's next group continues from there.
void CharacterUseSkillManager::InstantiateSkillButtons(
    const std::vector<engine::Ref<BaseCharacterController>>& characters, size_t& index) {
    const auto& records = GD_Character::Instance().Characters;
    const CharacterSO& characterTable = DatabaseConfigManager::Instance().CharacterSO;
    engine::Camera* camera = engine::Camera::main();
    for (const engine::Ref<BaseCharacterController>& ref : characters) {
        BaseCharacterController* controller = ref.get();
        if (!controller || !prfCharacterUseSkillButton) continue;
        SkillManagerModule* skills = controller->SkillManagerModule();
        if (skills && skills->HaveOnStartActiveSkill()) continue;
        auto record = std::find_if(
            records.begin(), records.end(),
            [&](const GameData::Character& r) { return r.Id == controller->CharacterId; });
        if (record == records.end() || !OwnsCastSkill(*record)) continue;
        // The count comes from the saved places; a unit on the map that they missed still gets
        // its slot rather than writing past the end.
        if (index >= characterUseSkillButtons->size()) characterUseSkillButtons->resize(index + 1);

        // Subscribed per character with this as the owner, so that OnBattleEnd can remove the
        // handler from those still alive.
        if (StatsModule* stats = controller->StatsModule())
            stats->OnDied.Add([this](engine::GameObject* goj) { OnCharacterDied(goj); }, this);
        engine::GameObject* go = prfCharacterUseSkillButton->Instantiate(gameObject());
        auto* button = go->GetComponent<CharacterUseSkillButton>();
        (*characterUseSkillButtons)[index] = button;
        const auto& rows = characterTable.Rows();
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const CharacterSORow& r) { return r.Id == record->Id; });
        // Must come before Place, which finds the character through the button and uses the bar
        // offset set here. A character without a table row gets an offset of 0.
        button->Init(record->Id, controller->gameObject(),
                     row != rows.end() ? row->SkillBarOffsetY : 0, selectToCastSkill.get());
        if (camera) Place(*button, *camera);
        ++index;
    }
}

void CharacterUseSkillManager::Place(CharacterUseSkillButton& button,
                                     const engine::Camera& camera) {
    engine::Transform* character = button.CharacterTransform();
    if (!character) return;
    engine::Vector2 screen;
    // Stored even when the projection fails. The button then keeps its last screen point and is
    // tried again only after the character or the view moves.
    button.CacheWorkPositionOfCharacter = character->position();
    if (camera.TryWorldToScreen(character->position(), screen)) button.SetPosition(screen);
}

// Holds what decides where a world point lands on screen here: camera position, rotation and pixel
// size. An empty result differs from any real view, so gaining a camera counts as a move.
std::optional<CharacterUseSkillManager::View> CharacterUseSkillManager::ViewOf(
    const engine::Camera* camera) {
    if (!camera) return std::nullopt;
    return View{camera->transform().position(), camera->transform().rotation(),
                camera->pixelWidth(), camera->pixelHeight()};
}

void CharacterUseSkillManager::LateUpdate() {
    if (!characterUseSkillButtons) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const std::optional<View> view = ViewOf(camera);
    // Compared before view_ is overwritten; the other way round, no camera movement would ever be
    // noticed.
    const bool viewMoved = view != view_;
    view_ = view;
    for (const engine::Ref<CharacterUseSkillButton>& ref : *characterUseSkillButtons) {
        CharacterUseSkillButton* button = ref.get();
        engine::Transform* character = button ? button->CharacterTransform() : nullptr;
        if (!character) continue;
        const engine::Vector3 at = character->position();
        // The limit is a squared distance, so it stands for about 0.00001 units. The cached
        // position changes only when the button is placed, so very slow drift adds up until it
        // crosses the limit.
        if (viewMoved || (at - button->CacheWorkPositionOfCharacter).sqrMagnitude() >= 1e-10f)
            Place(*button, *camera);
    }
}

// Shared by all the characters' death events; the object passed in tells which button to remove. A
// character without a button changes nothing.
void CharacterUseSkillManager::OnCharacterDied(engine::GameObject* goj) {
    if (!characterUseSkillButtons) return;
    for (engine::Ref<CharacterUseSkillButton>& ref : *characterUseSkillButtons) {
        CharacterUseSkillButton* button = ref.get();
        if (!button || !button->Equals(goj)) continue;
        // The object lives on until the frame's end, and a waiting cast routine could otherwise
        // still act for the dead character.
        button->StopAllRoutines();
        engine::Destroy(button->gameObject());
        // The slot is emptied, not erased. Erasing would move later buttons down and give the
        // tutorial's fixed slot to a different character.
        ref = nullptr;
        return;
    }
}

void CharacterUseSkillManager::OnBattleEnd(Define::BattleEndStatus, BattleMode, int32_t, bool) {
    if (SelectToCastSkill* surface = selectToCastSkill.get()) {
        // A pick may still be open when the battle ends. Closing it and clearing the listeners
        // keeps a later pick from reaching a button of this battle.
        surface->ForceClearUse();
        surface->OnSelected.Clear();
    }
    if (characterUseSkillButtons) {
        for (const engine::Ref<CharacterUseSkillButton>& ref : *characterUseSkillButtons) {
            CharacterUseSkillButton* button = ref.get();
            if (!button) continue;
            // Characters may outlive the battle, and a subscription left behind would be doubled
            // at the next start.
            if (BaseCharacterController* character = button->characterController.get())
                if (StatsModule* stats = character->StatsModule()) stats->OnDied.RemoveAll(this);
            // Ends its casts now; the object itself goes at the frame's end.
            button->StopAllRoutines();
            engine::Destroy(button->gameObject());
        }
    }
    characterUseSkillButtons.reset();
    // The handle stays set after the routine has finished, so this block also runs when the step
    // was already queued. A tutorial still in progress is marked completed, since its button is
    // gone.
    if (waitToShowTutorial_FirstFight) {
        StopRoutine(waitToShowTutorial_FirstFight);
        waitToShowTutorial_FirstFight = {};
        if (TutorialManager::Instance().HaveTutInProgress(kFirstFightTutorial))
            GD_Tutorial::Instance().SetTutorialCompleted(kFirstFightTutorial);
    }
}

// Called after the buttons exist. The step's validity is asked once per battle start, and the
// delay begins only if it holds.
void CharacterUseSkillManager::CheckTutorial() {
    if (TutorialManager::Instance().CheckStepIsValid(TutorialStepEnum::FirstFight_TapToUseSkill))
        waitToShowTutorial_FirstFight = StartRoutine(WaitToShowTutorial_FirstFight());
}

engine::Routine CharacterUseSkillManager::WaitToShowTutorial_FirstFight() {
    co_await engine::WaitForSeconds(kFirstFightTutorialDelay);
    // With fewer than two buttons, or the second one's character dead, there is nothing to
    // spotlight, and the step is left out.
    CharacterUseSkillButton* target = Button(kFirstFightSlot);
    // Looked up after the delay, because the character may have died during those two seconds.
    // Slot 1 is the second button, so a battle with a single one ends in the warning below.
    engine::Button* button = target ? target->button.get() : nullptr;
    if (!button) {
        engine::Log::Warn(
            "CharacterUseSkillManager: no skill button in slot {} for the first "
            "fight's step",
            kFirstFightSlot);
        co_return;
    }
    // The factory may run later than this routine, so it captures a reference that can tell when
    // the button is gone, not a bare pointer.
    engine::Ref<engine::Button> spotlit(button);
    auto factory = [spotlit](int32_t tutorialId, int32_t stepId) {
        auto builder = std::make_shared<TutorialFocusButtonBuilder>();
        builder->SetTutorial(tutorialId, stepId).SetButton(spotlit.get());
        return builder;
    };
    // A failure to queue the step is logged and the battle goes on without it. The two callbacks
    // are a pair, one pausing battle time and the other resuming it, and they capture nothing, so
    // they do not depend on this manager.
    try {
        TutorialManager::Instance().AddStepToQueue(
            TutorialStepEnum::FirstFight_TapToUseSkill, factory,
            [](int32_t, int32_t, PopupUICtrl*) {
                if (BattleSpeedUI* speed = Speed()) speed->PauseGameSpeed();
            },
            [](int32_t, int32_t, PopupUICtrl*) {
                if (BattleSpeedUI* speed = Speed()) speed->ResumeGameSpeed();
            });
    } catch (const std::exception& e) {
        engine::Log::Error("CharacterUseSkillManager: the first fight's step failed: {}", e.what());
    }
}

}  // namespace ramparion
