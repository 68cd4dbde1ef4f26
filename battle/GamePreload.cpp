/*
 * Runs the scene's start-up as one coroutine: shared references first, then the battle, then the
 * screens over it. Stages pass objects on through the GameAccessVariable singleton, which
 * FillAccess and PlaceHomeScreen fill before the hooks that follow them run. Control returns to
 * the engine at each co_await, so the component is checked again afterwards. The bar and the
 * prefabs are optional, and a missing one skips just its own step.
 */
#include "battle/GamePreload.h"

#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/managers/BaseCharacterManager.h"
#include "battle/rewards/ResourceCollectManager.h"
#include "battle/spawning/MonsterSpawner.h"
#include "battle/spawning/SummonUnitInvoker.h"
#include "engine/anim/TweenHandle.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/widgets/ProgressBar1.h"
#include "screens/home/BattleAutoUI.h"
#include "screens/home/BattleSpeedUI.h"
#include "screens/home/CharacterUseSkillManager.h"

namespace ramparion {

namespace {

void Call(const std::function<void()>& init) {
    if (init) init();
}

// Passing true returns inactive objects too, despite the name. Null when nothing is found.
template <class T>
T* FirstActive(bool includeInactive = false) {
    auto all = engine::Application::Current().world().FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

// A snapshot of the characters placed at the time of the call. Empty entries are dropped, so an
// index into placed need not match the manager's own list; a null manager gives an empty roster.
ResourceBonusManager::Roster RosterOf(BaseCharacterManager* manager) {
    ResourceBonusManager::Roster roster;
    roster.manager = manager;
    if (manager)
        for (const auto& unit : manager->Characters())
            if (unit) roster.placed.push_back(unit.get());
    return roster;
}

}  // namespace

void GamePreload::Awake() {
    if (ProgressBar1* bar = progressBar.get()) bar->SetPercent(0);
}

void GamePreload::Start() {
    // The bar may have been set after this object was made.
    if (ProgressBar1* bar = progressBar.get()) bar->SetPercent(0);
    started_ = StartAsync();
}

engine::Task<void> GamePreload::StartAsync() {
    // If the component is destroyed during a wait, this Ref turns empty and the checks below end
    // the coroutine before it touches any member.
    engine::Ref<GamePreload> self(this);
    co_await engine::NextFrame();
    if (!self) co_return;
    FillAccess();

    engine::GameObject* holder = engine::GameObject::Create("GameManager");
    GameManager* gameManager = holder->AddComponent<GameManager>();
    holder->AddComponent<MonsterSpawner>();
    // Published before Init, so code that runs while Init is awaited can already reach the
    // manager.
    GameAccessVariable::Instance().GameManager = gameManager;
    engine::Ref<GameManager> gm(gameManager);

    co_await gameManager->Init(progressBar.get(), kManagersShare);
    if (!self || !gm) co_return;

    // This order is the order in which the battle-end listeners run.
    SummonUnitInvoker::Instance().Init(*gameManager);
    gameManager->MonsterSpawner()->Init();
    Call(screenInits.CharacterUseSkillManager);
    Call(screenInits.HPBarManager);
    Call(screenInits.EffectOnSelfUIManager);
    Call(screenInits.BattleResult);
    if (ResourceCollectManager* rewards =
            GameAccessVariable::Instance().ResourceCollectManager.get()) {
        // Without a prefab set here, the collector keeps the one it has.
        if (prfGoldCollected) rewards->prfGoldCollected = prfGoldCollected;
        rewards->Init(
            {RosterOf(gameManager->HeroManager()), RosterOf(gameManager->TowerManager())});
    }

    PlacePanels();
    // With 0.5 filled by Init, this brings the bar to 0.8; the last 0.2 comes with SetPercent(1),
    // a frame after the screens are set up.
    if (ProgressBar1* bar = progressBar.get()) bar->SetPercent(bar->Percent() + kPanelsShare);
    PlaceHomeScreen();
    Call(screenInits.HomeUI);
    Call(screenInits.BattleSpeedUI);
    Call(screenInits.BattleAutoUI);

    co_await engine::NextFrame();
    if (!self) co_return;
    if (ProgressBar1* bar = progressBar.get()) bar->SetPercent(1);
    co_await engine::Delay(kHoldSeconds, true);
    if (!self) co_return;
    HideLoading();
}

void GamePreload::FillAccess() {
    GameAccessVariable& access = GameAccessVariable::Instance();
    access.HPBarManager = FirstActive<IHPBarManager>();
    access.EffectOnSelfUIManager = FirstActive<IEffectOnSelfUIManager>();
    // Cleared first, so a scene with no tagged camera leaves null instead of an earlier scene's
    // camera. The first match wins.
    access.CameraUI = nullptr;
    for (engine::Camera* camera :
         engine::Application::Current().world().FindAll<engine::Camera>(true))
        if (camera->gameObject()->CompareTag(CameraUITag)) {
            access.CameraUI = camera;
            break;
        }
    access.ResourceCollectManager = FirstActive<ResourceCollectManager>();
    access.CharacterUseSkillManager = FirstActive<CharacterUseSkillManager>();
}

void GamePreload::PlacePanels() {
    engine::GameObject* wrapper = wrpCharacterSelection.get();
    if (!wrapper) return;
    if (auto* canvas = wrapper->GetComponentInParent<engine::Canvas>()) canvas->SetSortingOrder(2);
    if (prfCharacterSelection) prfCharacterSelection->Instantiate(wrapper);
    if (prfTownSelection) prfTownSelection->Instantiate(wrapper)->SetActive(false);
}

void GamePreload::PlaceHomeScreen() {
    GameAccessVariable& access = GameAccessVariable::Instance();
    engine::GameObject* canvasObject = canvasHomeUI.get();
    if (canvasObject) {
        if (auto* canvas = canvasObject->GetComponent<engine::Canvas>()) canvas->SetSortingOrder(0);
        if (prfHomeUI) {
            engine::GameObject* home = prfHomeUI->Instantiate(canvasObject);
            access.HomeUI = home->GetComponentInChildren<IHomeUI>(true);
        }
    }
    // The speed button and the auto switch sit on the screen's battle-only panel, hidden now.
    access.BattleSpeedUI = FirstActive<BattleSpeedUI>(true);
    // Both searches must follow the instantiation above, which can bring these objects in, and
    // must include inactive ones to find them on the hidden panel.
    access.BattleAutoUI = FirstActive<BattleAutoUI>(true);
}

void GamePreload::HideLoading() {
    // finish may run 0.2 seconds later, when the fade ends, so it holds a Ref and not a bare this.
    engine::Ref<GamePreload> self(this);
    auto finish = [self] {
        GamePreload* preload = self.get();
        if (!preload) return;
        if (ProgressBar1* bar = preload->progressBar.get()) {
            engine::Transform* parent = bar->transform().parent();
            engine::Destroy(parent ? parent->gameObject() : bar->gameObject());
        }
        // Copied out before the destruction, so the final call does not depend on this component's
        // members.
        std::function<void()> hide = preload->screenInits.OnLoadingHide;
        engine::Destroy(preload->gameObject());
        Call(hide);
    };
    ProgressBar1* bar = progressBar.get();
    engine::CanvasGroup* group =
        bar ? bar->gameObject()->GetComponentInParent<engine::CanvasGroup>() : nullptr;
    // With no bar or no canvas group there is nothing to fade, but finish still has to run to
    // remove this object and call OnLoadingHide.
    if (!group) {
        finish();
        return;
    }
    engine::DoFade(*group, 0, kFadeSeconds).OnComplete(finish);
}

}  // namespace ramparion
