/*
 * Fills the asset registry with the builders of the town's buildings and screens, so that asking
 * for an address later runs the matching builder. Building addresses come from the table's rows,
 * with the row id choosing the builder; screen addresses are constants of their classes. Each
 * building starts from one dressed body, to which the mine adds its component and workers and the
 * storage its component. The workers share one animation controller, whose dig clip raises an
 * event at its end.
 */
#include "screens/town/TownPrefabs.h"

#include <memory>

#include "data/config/Define/Building.h"
#include "data/config/tables/TownBuildingSO.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"
#include "screens/battlefield/BattlefieldPalette.h"
#include "screens/town/BuildingDetails.h"
#include "screens/town/BuildingRow.h"
#include "screens/town/DailyReward.h"
#include "screens/town/FeatureNodeDetails.h"
#include "screens/town/GoldMine.h"
#include "screens/town/GoldMines/GoldMine.h"
#include "screens/town/GoldMines/Worker.h"
#include "screens/town/InnovationHouse.h"
#include "screens/town/Leaderboard.h"
#include "screens/town/ListBuilding.h"
#include "screens/town/ListPlayerSkill.h"
#include "screens/town/MonsterDetails.h"
#include "screens/town/MonsterLab.h"
#include "screens/town/PopupSelfRank.h"
#include "screens/town/Storage.h"
#include "screens/town/StorageBuilding.h"
#include "screens/town/Storages/StorageBuilding.h"
#include "screens/town/Temple.h"
#include "screens/town/TownBuildingManager.h"
#include "screens/town/TownSelection.h"
#include "screens/town/Worker.h"

namespace ramparion {
namespace {

using Gameplay::Building::Worker;

// Serves both as the length of the dig clip and as the time of its event, so the two stay together
// when it changes.
constexpr float kDigSeconds = 2.0f;

// The static local is built on the first call, and each later worker gets the same controller. It
// describes only clips, parameters and states; the animator that plays it is added for each worker
// separately.
engine::AnimatorControllerPtr WorkerController() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Worker");
        c->AddClip({"Walk", 1.0f, true, {}});
        c->AddClip({"Dig", kDigSeconds, false, {{kDigSeconds, Worker::kDigCompletedEvent}}});
        c->AddParameter(std::string(Worker::ANIM_DIG), engine::AnimatorParameterType::Bool);
        c->AddParameter(std::string(Worker::ANIM_MOVE_TO_GOLD_MINE),
                        engine::AnimatorParameterType::Bool);
        c->AddState("Walk", "Walk").AddTransition("Dig").When(std::string(Worker::ANIM_DIG));
        // One bool decides both directions: true leads from Walk to Dig, and IfNot leads back once
        // it is false. A worker that has finished digging must therefore have the bool cleared to
        // walk again.
        c->AddState("Dig", "Dig")
            .AddTransition("Walk")
            .When(std::string(Worker::ANIM_DIG), engine::AnimatorConditionMode::IfNot);
        return engine::AnimatorControllerPtr(std::move(c));
    }();
    return controller;
}

// The common start of the building templates: an object under the parent, dressed by its kind,
// name and picture. Components are left to the callers.
engine::GameObject* BuildingBody(engine::GameObject* parent, const std::string& name,
                                 Define::Building building, const std::string& picture) {
    auto* root = engine::GameObject::Create(name, parent);
    BattlefieldPalette::DressBuilding(*root, building, name, picture);
    return root;
}

}  // namespace

// Works on the table as it stands at the call: a row added afterwards has no builder until this
// runs again.
void TownPrefabs::Register(engine::AssetRegistry& registry, const TownBuildingSO& table) {
    for (const auto& row : table.Rows()) {
        // The builders run after this function has returned, when the loop's variables are gone,
        // so each lambda keeps its own copy of the name and the address.
        const std::string name = row.Name;
        // The row id is read directly as a Define::Building value, so the table's ids and the
        // enum's numbers must agree.
        switch (static_cast<Define::Building>(row.Id)) {
            case Define::Building::GoldMine:
                registry.RegisterPrefab(
                    row.PrfAddress, [name, picture = row.PrfAddress](engine::GameObject* parent) {
                        return BuildGoldMine(parent, name, picture);
                    });
                break;
            case Define::Building::Storage:
                registry.RegisterPrefab(
                    row.PrfAddress, [name, picture = row.PrfAddress](engine::GameObject* parent) {
                        return BuildStorage(parent, name, picture);
                    });
                break;
            // Takes the remaining rows, so a new building in the table needs no case of its own
            // unless its template needs extra components.
            default: {
                const auto building = static_cast<Define::Building>(row.Id);
                registry.RegisterPrefab(row.PrfAddress, [name, building, picture = row.PrfAddress](
                                                            engine::GameObject* parent) {
                    return BuildBuilding(parent, name, building, picture);
                });
                break;
            }
        }
    }
    // From here on nothing depends on the table. TownSelection asks the registry whether an
    // address is known before it opens a screen, so a screen left out here would only produce a
    // log line when its building is tapped.
    registry.RegisterPrefab(DailyReward::kAddress, &DailyReward::Build);
    registry.RegisterPrefab(Leaderboard::kAddress, &Leaderboard::Build);
    registry.RegisterPrefab(PopupSelfRank::kAddress, &PopupSelfRank::Build);
    registry.RegisterPrefab(Temple::kAddress, &Temple::Build);
    registry.RegisterPrefab(ListPlayerSkill::kAddress, &ListPlayerSkill::Build);
    registry.RegisterPrefab(MonsterLab::kAddress, &MonsterLab::Build);
    registry.RegisterPrefab(MonsterDetails::kAddress, &MonsterDetails::Build);
    registry.RegisterPrefab(InnovationHouse::kAddress, &InnovationHouse::Build);
    registry.RegisterPrefab(FeatureNodeDetails::kAddress, &FeatureNodeDetails::Build);
    TownSelection::RegisterPrefabs(registry);
    registry.RegisterPrefab(Storage::kAddress, &Storage::Build);
    // These Storages and GoldMines classes have addresses of their own and are distinct from the
    // Gameplay::Building components with the same names, which sit on the map's building
    // templates.
    registry.RegisterPrefab(Storages::StorageBuilding::kAddress, &Storages::StorageBuilding::Build);
    registry.RegisterPrefab(GoldMines::GoldMine::kAddress, &GoldMines::GoldMine::Build);
    registry.RegisterPrefab(GoldMines::Worker::kAddress, &GoldMines::Worker::Build);
    registry.RegisterPrefab(ListBuilding::kAddress, &ListBuilding::Build);
    registry.RegisterPrefab(BuildingRow::kAddress, &BuildingRow::Build);
    registry.RegisterPrefab(BuildingDetails::kAddress, &BuildingDetails::Build);
}

engine::GameObject* TownPrefabs::BuildGoldMine(engine::GameObject* parent, const std::string& name,
                                               const std::string& picture) {
    auto* root = BuildingBody(parent, name, Define::Building::GoldMine, picture);
    // TownBuildingManager looks for this component on the placed copy; without it the mine is
    // never linked to the storage.
    root->AddComponent<Gameplay::Building::GoldMine>();
    // The workers start by the storage, beside the mine's slot, and walk up to the mine. The
    // offsets are in the world's frame; the template is placed with the buildings' rotation.
    const engine::Quaternion toLocal = engine::Quaternion::Inverse(
        TownBuildingManager::GetQuaternion(static_cast<int32_t>(Define::Building::GoldMine)));
    // The array is sized by kWorkersPerMine and the loop makes one worker for each entry. Raising
    // the count without adding an offset would give the extra worker a default start value.
    const engine::Vector3 starts[kWorkersPerMine] = {{-0.4f, 0.f, 5.0f}, {0.4f, 0.f, 4.2f}};
    for (const auto& start : starts) {
        auto* worker = BuildWorker(root);
        // Undoes the mine's rotation in advance. When the placed mine turns by 90 degrees, its
        // rotation cancels the inverse, and the first worker ends up at (-0.4, 0, 5) from the mine
        // along the world's axes.
        worker->transform().SetLocalPosition(toLocal * start);
    }
    return root;
}

engine::GameObject* TownPrefabs::BuildStorage(engine::GameObject* parent, const std::string& name,
                                              const std::string& picture) {
    auto* root = BuildingBody(parent, name, Define::Building::Storage, picture);
    // The other half of the link: the manager fetches this component from the copy and hands it to
    // the mine.
    root->AddComponent<Gameplay::Building::StorageBuilding>();
    return root;
}

engine::GameObject* TownPrefabs::BuildBuilding(engine::GameObject* parent, const std::string& name,
                                               Define::Building building,
                                               const std::string& picture) {
    return BuildingBody(parent, name, building, picture);
}

engine::GameObject* TownPrefabs::BuildWorker(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("Worker", parent);
    auto* animator = root->AddComponent<engine::Animator>(WorkerController());
    // Unscaled time keeps the clips, and with them the dig event, running at their own pace when
    // game time is slowed or stopped.
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    auto* worker = root->AddComponent<Worker>();
    worker->speed = kWorkerSpeed;
    // The looks go on a child object, apart from the root that carries the animator and the worker
    // component.
    auto* body = engine::GameObject::Create("Body", root);
    BattlefieldPalette::DressWorker(*body);
    return root;
}

}  // namespace ramparion
