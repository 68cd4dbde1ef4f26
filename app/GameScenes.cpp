/*
 * Registers the builders of the loading and game scenes, and builds the game scene's object tree.
 * The game scene's builder first sets up what its objects rely on (sensor layers, player state,
 * templates), then hangs everything under one root and fills in the references of GamePreload. The
 * observers given at registration are kept inside the builders, so they serve each load of a
 * scene.
 */
#include "app/GameScenes.h"

#include "app/GamePlayerState.h"
#include "battle/GamePreload.h"
#include "battle/SensorLayers.h"
#include "battle/bullets/BulletPrefabs.h"
#include "battle/characters/CharacterPrefabs.h"
#include "battle/monsters/MonsterPrefabs.h"
#include "battle/rewards/ResourceCollectManager.h"
#include "battle/skills/recovery/RecoverySkillPrefabs.h"
#include "battle/skills/strikes/StrikePrefabs.h"
#include "battle/skills/weapons/WeaponUpgradeSkillPrefabs.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/config/Define/GameLayer.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UiNodes.h"
#include "framework/widgets/ProgressBar1.h"
#include "framework/widgets/WidgetPrefabs.h"
#include "screens/battlefield/AreaSkillPrefabs.h"
#include "screens/battlefield/BattlefieldView.h"
#include "screens/characters/CharacterScreensPrefabs.h"
#include "screens/home/BattleHud.h"
#include "screens/town/Storage.h"
#include "screens/town/TownPrefabs.h"
#include "screens/town/TownSelection.h"
#include "services/AppLoading.h"
#include "services/LoadingScene.h"
#include "services/ServicePrefabs.h"

namespace ramparion::app {

// The loading code has its own constant for the scene that follows it. If the two numbers drifted
// apart, it would ask for an index other than the one registered here, so the build stops instead.
static_assert(kGameScene == AppLoading::HomeSceneBuildIndex);

namespace {

// The UI layer of the usual layer set; no battle object uses it.
constexpr int kUiLayer = 5;

// Reads the config tables, which must be loaded by now; the loading scene's start-up comes before
// the game scene for that reason.
void RegisterBattleTemplates(engine::AssetRegistry& registry) {
    const DatabaseConfigManager& config = DatabaseConfigManager::Instance();
    CharacterPrefabs::Register(registry, config.CharacterSO, config.CastleSO);
    MonsterPrefabs::Register(registry, config.MonsterSO);
    BulletPrefabs::Register(registry);
    AreaSkillPrefabs::Register(registry, config.CharacterSkillSO);
    WeaponUpgradeSkillPrefabs::Register(registry, config.CharacterSkillSO);
    StrikePrefabs::Register(registry, config.CharacterSkillSO);
    RecoverySkillPrefabs::Register(registry, config.CharacterSkillSO);
    TownPrefabs::Register(registry, config.TownBuildingSO);
    CharacterScreensPrefabs::Register(registry, config.CharacterSO);
    ServicePrefabs::Register(registry);
}

// The orders used below are 0 for the selection and home canvases and 10 for the loading canvas;
// the rewards canvas, built by BattleHud, gets 1.
engine::GameObject* MakeCanvas(const char* name, engine::GameObject* parent, int sortingOrder) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return go;
}

}  // namespace

// Needs a current Application and loaded config tables. The returned reference points to a
// component owned by the scene's objects, so it must not be deleted or kept past the scene.
GamePreload& BuildGameScene() {
    engine::Application& app = engine::Application::Current();
    SensorLayers::Configure(app.Service<engine::PhysicsWorld>());
    // Only a pointer is handed over. Shared() is a static that lives until the program ends, so
    // building the scene again just sets the same pointer.
    IBattlePlayerState::SetCurrent(&GamePlayerState::Shared());
    RegisterBattleTemplates(app.Service<engine::AssetRegistry>());

    engine::GameObject* root = engine::GameObject::Create("Game");
    // The battlefield's floor, wide enough for the lane and the castle; bullets land on it.
    engine::GameObject* ground = engine::GameObject::Create("Ground", root);
    ground->SetLayer(static_cast<int>(Define::GameLayer::Ground));
    // The box is 1 high and centred at -0.5, which puts its top at height 0. Along x it reaches
    // from 12.35 - 30 = -17.65 to 42.35, and along z from 0 to 80. Changing the size means moving
    // the centre as well.
    ground->transform().SetPosition({12.35f, -0.5f, 40});
    ground->AddComponent<engine::BoxCollider>()->SetSize({60, 1, 80});

    // The lane, its ground and the main camera down it.
    engine::GameObject::Create("Battlefield", root)->AddComponent<BattlefieldView>();

    engine::GameObject* camera = engine::GameObject::Create("CameraUI", root);
    camera->SetTag(GamePreload::CameraUITag);
    // Only the UI layer, so the world is drawn once, through the battlefield's camera.
    camera->AddComponent<engine::Camera>()->SetCullingMask(1u << kUiLayer);

    // The reward texts float at the killed monsters' screen points.
    engine::GameObject* rewards = BattleHud::BuildCanvas("CanvasRewards", root, 1);
    UiNodes::Stretched("ResourceCollectManager", rewards)
        ->gameObject()
        ->AddComponent<ResourceCollectManager>();

    engine::GameObject* loading = MakeCanvas("CanvasLoading", root, 10);
    loading->AddComponent<engine::CanvasGroup>();
    engine::GameObject* barObject = WidgetPrefabs::BuildProgressBar1(loading);
    engine::GameObject* selection = MakeCanvas("CanvasCharacterSelection", root, 0);
    engine::GameObject* wrapper = engine::GameObject::Create("WrpCharacterSelection", selection);
    engine::GameObject* home = MakeCanvas("CanvasHomeUI", root, 0);

    // The component's references are filled in right after it is added and before this function
    // returns, since its start-up runs only once the scene is built.
    auto* preload = engine::GameObject::Create("GamePreload", root)->AddComponent<GamePreload>();
    // Relies on BuildProgressBar1 returning the very object that carries the ProgressBar1, not a
    // parent of it.
    preload->progressBar = barObject->GetComponent<ProgressBar1>();
    preload->canvasHomeUI = home;
    preload->wrpCharacterSelection = wrapper;
    BattleHud::Install(root, *preload);
    // The town's place buttons, made inactive beside the castle's; the town view shows them.
    preload->prfTownSelection =
        std::make_shared<engine::Prefab>(TownSelection::kPrefabAddress, &TownSelection::Build);
    // The storage badge over the town, until the home screen holds it.
    Storage::Install(root);
    return *preload;
}

void RegisterGameScenes(engine::Application& app, StartUpObserver onStartUp,
                        GameSceneObserver onGameScene) {
    // Done before either scene can load, because the loading scene's builder may ask for these
    // prefabs.
    LoadingScene::RegisterPrefabs(app.Service<engine::AssetRegistry>());
    // The observer is captured by value, so it outlives this call; whatever it refers to must
    // still exist when a scene loads.
    app.scenes().Register(kLoadingScene, "Loading",
                          [onStartUp] { LoadingScene::Build().onPassStarted = onStartUp; });
    app.scenes().Register(kGameScene, "Game", [onGameScene] {
        GamePreload& preload = BuildGameScene();
        // Calling an empty std::function throws, and the header's default is an empty one. Each
        // load passes a new GamePreload, so an observer must not hold on to the earlier one.
        if (onGameScene) onGameScene(preload);
    });
}

}  // namespace ramparion::app
