#pragma once
// How the battlefield looks: one colour, shape, size and picture rule per element and kind of
// unit, for the ground and for the short effects, shared by every builder that dresses a unit.
// Units, monsters, buildings and workers are their pictures (by prefab address or kind, from the
// picture table) with an element's ring under them; the shapes stay for a missing picture font.
#include <optional>
#include <string_view>

#include "data/config/Define/Building.h"
#include "data/config/Define/CharacterType.h"
#include "data/config/Define/Elemental.h"
#include "data/config/Define/MonsterQuality.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/ShapeRenderer.h"

namespace engine {
class GameObject;
}

namespace ramparion {

class BattlefieldPalette {
  public:
    // Bosses stand this much taller and wider than their collider says, so they read as bosses.
    static constexpr float kBossScale = 1.6f;
    // The castle's picture over its wall, this many times the wall's height.
    static constexpr float kCastlePictureScale = 1.5f;
    // Over the ground and its zones, under every unit: the heroes and archers stand on it.
    static constexpr int kCastleSortingOrder = -2;
    static constexpr const char* kCastlePicture = "Castle";
    static constexpr const char* kWorkerPicture = "Worker";
    static constexpr const char* kMonsterPicture = "Monster";
    static constexpr engine::Vector3 kWorkerSize{0.4f, 0.9f, 0.4f};
    static constexpr float kWorkerPictureHeight = 1.4f;

    static engine::Color ForElement(Define::Elemental element);
    // Player units wear their element's colour (summoned ones a paler shade); the castle, its
    // archers, monsters and the wall have their own.
    static engine::Color ForUnit(Define::CharacterType type, Define::Elemental element);
    static engine::Color ForMonster(Define::MonsterQuality quality);

    // Buildings (castle, wall, towers) are boxes; everything that walks or stands is a capsule.
    static engine::ShapeKind ShapeOf(Define::CharacterType type);
    // Width (x, z) and height (y) of a unit's shape from its collider; a zero radius or height
    // falls back to the kind's usual size.
    static engine::Vector3 UnitSize(Define::CharacterType type, float colliderRadius,
                                    float colliderHeight);
    static engine::Vector3 MonsterSize(Define::MonsterQuality quality, float colliderRadius,
                                       float colliderHeight);

    // Height of the picture of a unit whose shape is `size`.
    static float PictureHeight(Define::CharacterType type, engine::Vector3 size);
    // The ring under a player's unit of an element; none for the castle's own and monsters.
    static std::optional<engine::Color> RingOf(Define::CharacterType type,
                                               Define::Elemental element);

    // Adds the shape of a unit standing on the object's origin, drawn as the picture named
    // `picture` (a prefab address or kind) and, without the picture font, as the shape labelled
    // with the name's initials; returns it.
    static engine::ShapeRenderer* DressUnit(engine::GameObject& go, Define::CharacterType type,
                                            Define::Elemental element, std::string_view name,
                                            std::string_view picture, float colliderRadius = 0,
                                            float colliderHeight = 0);
    static engine::ShapeRenderer* DressMonster(engine::GameObject& go,
                                               Define::MonsterQuality quality,
                                               std::string_view name, std::string_view picture,
                                               float colliderRadius = 0, float colliderHeight = 0);

    // Town buildings are boxes in their kind's colour, each kind its own usual size.
    static engine::Color ForBuilding(Define::Building building);
    static engine::Vector3 BuildingSize(Define::Building building);
    // Tallest of the usual building sizes, for views that must show the town's roofs.
    static float TallestBuilding();
    static engine::ShapeRenderer* DressBuilding(engine::GameObject& go, Define::Building building,
                                                std::string_view name, std::string_view picture);
    // A worker's body, standing on the object's origin.
    static engine::ShapeRenderer* DressWorker(engine::GameObject& go);
    static engine::Color Worker();

    static engine::Color Sky();
    static engine::Color Field();
    static engine::Color Lane();
    static engine::Color SpawnBand();
    // The town's trodden ground, seen in the town view.
    static engine::Color TownGround();
    static engine::Color Hit();
    static engine::Color AreaEffect();
    static engine::Color Death();
};

}  // namespace ramparion
