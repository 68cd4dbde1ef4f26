#include "screens/town/TownPrefabs.h"

#include <memory>

#include "data/config/Define/Building.h"
#include "data/config/tables/TownBuildingSO.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"
#include "screens/town/GoldMine.h"
#include "screens/town/StorageBuilding.h"
#include "screens/town/TownBuildingManager.h"
#include "screens/town/Worker.h"

namespace ramparion {
namespace {

using Gameplay::Building::Worker;

constexpr float kDigSeconds = 2.0f;

engine::AnimatorControllerPtr WorkerController() {
    static const engine::AnimatorControllerPtr controller = [] {
        auto c = std::make_shared<engine::AnimatorController>("Worker");
        c->AddClip({"Walk", 1.0f, true, {}});
        c->AddClip({"Dig", kDigSeconds, false, {{kDigSeconds, Worker::kDigCompletedEvent}}});
        c->AddParameter(std::string(Worker::ANIM_DIG), engine::AnimatorParameterType::Bool);
        c->AddParameter(std::string(Worker::ANIM_MOVE_TO_GOLD_MINE),
                        engine::AnimatorParameterType::Bool);
        c->AddState("Walk", "Walk").AddTransition("Dig").When(std::string(Worker::ANIM_DIG));
        c->AddState("Dig", "Dig")
            .AddTransition("Walk")
            .When(std::string(Worker::ANIM_DIG), engine::AnimatorConditionMode::IfNot);
        return engine::AnimatorControllerPtr(std::move(c));
    }();
    return controller;
}

engine::GameObject* BuildingBody(engine::GameObject* parent, const std::string& name,
                                 engine::Color color) {
    auto* root = engine::GameObject::Create(name, parent);
    root->AddComponent<engine::ShapeRenderer>(engine::ShapeKind::Box, color,
                                              engine::Vector3{2.4f, 2.0f, 2.4f},
                                              engine::ShapeRenderer::InitialsOf(name));
    return root;
}

}  // namespace

void TownPrefabs::Register(engine::AssetRegistry& registry, const TownBuildingSO& table) {
    for (const auto& row : table.Rows()) {
        const std::string name = row.Name;
        switch (static_cast<Define::Building>(row.Id)) {
            case Define::Building::GoldMine:
                registry.RegisterPrefab(row.PrfAddress, [name](engine::GameObject* parent) {
                    return BuildGoldMine(parent, name);
                });
                break;
            case Define::Building::Storage:
                registry.RegisterPrefab(row.PrfAddress, [name](engine::GameObject* parent) {
                    return BuildStorage(parent, name);
                });
                break;
            default:
                registry.RegisterPrefab(row.PrfAddress, [name](engine::GameObject* parent) {
                    return BuildBuilding(parent, name);
                });
                break;
        }
    }
}

engine::GameObject* TownPrefabs::BuildGoldMine(engine::GameObject* parent,
                                               const std::string& name) {
    auto* root = BuildingBody(parent, name, engine::Color::FromRgba32(214, 170, 48));
    root->AddComponent<Gameplay::Building::GoldMine>();
    // The workers start by the storage, beside the mine's slot, and walk up to the mine. The
    // offsets are in the world's frame; the template is placed with the buildings' rotation.
    const engine::Quaternion toLocal = engine::Quaternion::Inverse(
        TownBuildingManager::GetQuaternion(static_cast<int32_t>(Define::Building::GoldMine)));
    const engine::Vector3 starts[kWorkersPerMine] = {{-0.4f, 0.f, 5.0f}, {0.4f, 0.f, 4.2f}};
    for (const auto& start : starts) {
        auto* worker = BuildWorker(root);
        worker->transform().SetLocalPosition(toLocal * start);
    }
    return root;
}

engine::GameObject* TownPrefabs::BuildStorage(engine::GameObject* parent, const std::string& name) {
    auto* root = BuildingBody(parent, name, engine::Color::FromRgba32(150, 104, 60));
    root->AddComponent<Gameplay::Building::StorageBuilding>();
    return root;
}

engine::GameObject* TownPrefabs::BuildBuilding(engine::GameObject* parent,
                                               const std::string& name) {
    return BuildingBody(parent, name, engine::Color::FromRgba32(120, 130, 150));
}

engine::GameObject* TownPrefabs::BuildWorker(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("Worker", parent);
    auto* animator = root->AddComponent<engine::Animator>(WorkerController());
    animator->SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    auto* worker = root->AddComponent<Worker>();
    worker->speed = kWorkerSpeed;
    auto* body = engine::GameObject::Create("Body", root);
    body->AddComponent<engine::ShapeRenderer>(engine::ShapeKind::Capsule,
                                              engine::Color::FromRgba32(90, 70, 50),
                                              engine::Vector3{0.4f, 0.9f, 0.4f}, "W");
    return root;
}

}  // namespace ramparion
