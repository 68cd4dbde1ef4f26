#pragma once
// How the battlefield looks without art: one colour, shape and size rule per element and kind of
// unit, for the ground and for the short effects, shared by every builder that draws a shape.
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

    // Adds the shape of a unit standing on the object's origin, labelled with the name's
    // initials, and returns it.
    static engine::ShapeRenderer* DressUnit(engine::GameObject& go, Define::CharacterType type,
                                            Define::Elemental element, std::string_view name,
                                            float colliderRadius = 0, float colliderHeight = 0);
    static engine::ShapeRenderer* DressMonster(engine::GameObject& go,
                                               Define::MonsterQuality quality,
                                               std::string_view name, float colliderRadius = 0,
                                               float colliderHeight = 0);

    // Town buildings are boxes in their kind's colour, each kind its own usual size.
    static engine::Color ForBuilding(Define::Building building);
    static engine::Vector3 BuildingSize(Define::Building building);
    // Tallest of the usual building sizes, for views that must show the town's roofs.
    static float TallestBuilding();
    static engine::ShapeRenderer* DressBuilding(engine::GameObject& go, Define::Building building,
                                                std::string_view name);
    static engine::Color Worker();

    static engine::Color Sky();
    static engine::Color Field();
    static engine::Color Lane();
    static engine::Color SpawnBand();
    static engine::Color Hit();
    static engine::Color AreaEffect();
    static engine::Color Death();
};

}  // namespace ramparion
