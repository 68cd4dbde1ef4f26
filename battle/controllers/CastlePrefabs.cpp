#include "battle/controllers/CastlePrefabs.h"

#include <string>

#include "battle/CharacterCanBeAttackSerializeData.h"
#include "battle/controllers/CastleController.h"
#include "data/config/tables/CastleSO.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ShapeRenderer.h"
#include "screens/battlefield/BattlefieldPalette.h"

namespace ramparion {

engine::GameObject* CastlePrefabs::BuildCastle(int32_t wall, engine::GameObject* parent) {
    engine::GameObject* go = engine::GameObject::Create("Castle " + std::to_string(wall), parent);
    go->SetLayer(CastleController::kCastleLayer);
    auto* body = go->AddComponent<engine::BoxCollider>();
    body->SetSize(kBodySize);
    body->SetCenter({0, kBodySize.y * 0.5f, kBodyFrontZ - kCastlePosition.z - kBodySize.z * 0.5f});
    auto* shape = go->AddComponent<engine::ShapeRenderer>(
        engine::ShapeKind::Box,
        BattlefieldPalette::ForUnit(Define::CharacterType::Castle, Define::Elemental::None),
        kBodySize, "C");
    // Drawn where it is hit, so it stands on the ground instead of half under it.
    shape->SetCenter(body->center());
    // The castle's picture stands on its wall, which stays drawn behind it, and both behind the
    // heroes and archers standing on them.
    shape->SetPicture(BattlefieldPalette::kCastlePicture,
                      BattlefieldPalette::PictureHeight(Define::CharacterType::Castle, kBodySize),
                      true);
    shape->SetSortingOrder(BattlefieldPalette::kCastleSortingOrder);
    engine::GameObject* hitPoint = engine::GameObject::Create("HitPoint", go);
    hitPoint->transform().SetLocalPosition({0, 2, kBodyFrontZ - kCastlePosition.z});
    go->AddComponent<CharacterCanBeAttackSerializeData>()->HitPoint = hitPoint;
    go->AddComponent<CastleController>();
    return go;
}

void CastlePrefabs::Register(engine::AssetRegistry& registry, const CastleSO& table) {
    for (const auto& row : table.Rows()) {
        int32_t wall = row.Wall;
        registry.RegisterPrefab(row.PrfWallAddress, [wall](engine::GameObject* parent) {
            return BuildCastle(wall, parent);
        });
    }
}

}  // namespace ramparion
