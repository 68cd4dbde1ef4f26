/*
 * Maps the game's enums to colours, shapes and sizes through constants and switches, then puts the
 * result on an object. The public Dress methods gather a shape kind, colour, size and picture and
 * pass them to one private helper, which adds the ShapeRenderer. Size is settled first, because
 * the picture's height is worked out from it. No state is kept between calls, and each Dress call
 * adds a new shape without looking for an existing one.
 */
#include "screens/battlefield/BattlefieldPalette.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"

namespace ramparion {

namespace {

using CT = Define::CharacterType;

constexpr engine::Color kNoElement{0.78f, 0.78f, 0.74f, 1};
constexpr engine::Color kBerum{0.95f, 0.5f, 0.12f, 1};
constexpr engine::Color kCendis{0.3f, 0.6f, 0.98f, 1};
constexpr engine::Color kOcus{0.3f, 0.75f, 0.3f, 1};
constexpr engine::Color kThera{0.98f, 0.85f, 0.25f, 1};

constexpr engine::Color kCastle{0.6f, 0.6f, 0.65f, 1};
constexpr engine::Color kArcher{0.2f, 0.45f, 0.3f, 1};
constexpr engine::Color kMonster{0.75f, 0.2f, 0.2f, 1};
constexpr engine::Color kBoss{0.5f, 0.15f, 0.6f, 1};
constexpr engine::Color kWall{0.45f, 0.4f, 0.35f, 1};

// A building kind's colour and size sit in one row, so LookOf can serve both and they can't drift
// apart.
struct BuildingLook {
    Define::Building building;
    engine::Color color;
    engine::Vector3 size;
};

// Mine and storage are kept narrow enough that the workers' path between them stays clear.
constexpr BuildingLook kBuildings[] = {
    {Define::Building::GoldMine, {0.84f, 0.67f, 0.19f, 1}, {2.6f, 2.2f, 2.6f}},
    {Define::Building::Storage, {0.55f, 0.33f, 0.2f, 1}, {2.6f, 2.6f, 2.6f}},
    {Define::Building::MonsterLab, {0.3f, 0.62f, 0.58f, 1}, {3.0f, 2.4f, 3.0f}},
    {Define::Building::Temple, {0.92f, 0.9f, 0.82f, 1}, {2.6f, 3.2f, 2.6f}},
    {Define::Building::InnovationHouse, {0.82f, 0.42f, 0.62f, 1}, {3.0f, 2.8f, 3.0f}},
};
// The look of Building::None and of a kind without a row in the table.
constexpr BuildingLook kOtherBuilding{
    Define::Building::None, {0.47f, 0.51f, 0.59f, 1}, {2.4f, 2.0f, 2.4f}};
constexpr engine::Color kWorker{0.35f, 0.27f, 0.2f, 1};

// Returns a reference into constant data, so it stays valid after the call.
const BuildingLook& LookOf(Define::Building building) {
    for (const BuildingLook& look : kBuildings)
        if (look.building == building) return look;
    return kOtherBuilding;
}

// Usual sizes when the collider gives none: radius, height.
struct Fallback {
    float radius;
    float height;
};

// The radius is half the width: a tower's 0.8 and 3 become a shape 1.6 wide and 3 tall in
// UnitSize.
Fallback FallbackOf(CT type) {
    switch (type) {
        case CT::Castle:
            return {5, 4};
        case CT::ColonyWall:
            return {1.5f, 1};
        case CT::Tower:
            return {0.8f, 3};
        case CT::SummonUnit:
            return {0.35f, 1.5f};
        case CT::Monster:
            return {0.5f, 1};
        case CT::CastleArcher:
            return {0.3f, 1.2f};
        default:
            return {0.4f, 1.8f};
    }
}

// The picture part of a dressing. With an empty name Dress ignores the other fields. The name is
// only a view, so its text must live until Dress has copied it.
struct Picture {
    std::string_view name;
    float height = 0;
    bool keepShape = false;
    std::optional<engine::Color> ring;
};

// The initials label is set even when a picture is given, so the shape can stand in for it.
engine::ShapeRenderer* Dress(engine::GameObject& go, engine::ShapeKind kind, engine::Color color,
                             engine::Vector3 size, std::string_view name, const Picture& picture) {
    auto* shape = go.AddComponent<engine::ShapeRenderer>(kind, color, size,
                                                         engine::ShapeRenderer::InitialsOf(name));
    // Stands on the object's origin rather than sinking half into the ground.
    shape->SetCenter({0, size.y * 0.5f, 0});
    // The ring depends on the picture: a unit with an element but no picture name gets no ring
    // set.
    if (!picture.name.empty()) {
        shape->SetPicture(std::string(picture.name), picture.height, picture.keepShape);
        shape->SetRing(picture.ring);
    }
    return shape;
}

}  // namespace

// With the usual sizes, a castle 4 tall gives 6, a wall 3 wide and 1 tall gives 1.5, and a monster
// 1 by 1 gives 2.
float BattlefieldPalette::PictureHeight(Define::CharacterType type, engine::Vector3 size) {
    switch (type) {
        case CT::Castle:
            return size.y * kCastlePictureScale;
        case CT::ColonyWall:
            return std::max(size.y, size.x * 0.5f);
        default:
            // A picture is about square: a slim collider would make it tiny.
            return std::max(size.y, size.x * 2);
    }
}

// The type outranks the element, so a castle archer with an element still has no ring. Monsters
// aren't tested here; DressMonster leaves the ring unset instead.
std::optional<engine::Color> BattlefieldPalette::RingOf(Define::CharacterType type,
                                                        Define::Elemental element) {
    if (element == Define::Elemental::None || type == CT::Castle || type == CT::CastleArcher ||
        type == CT::ColonyWall)
        return std::nullopt;
    return ForElement(element);
}

// There is no default case: None and a value outside the enum's list both end at the neutral
// colour after the switch.
engine::Color BattlefieldPalette::ForElement(Define::Elemental element) {
    switch (element) {
        case Define::Elemental::Berum:
            return kBerum;
        case Define::Elemental::Cendis:
            return kCendis;
        case Define::Elemental::Ocus:
            return kOcus;
        case Define::Elemental::Thera:
            return kThera;
        case Define::Elemental::None:
            break;
    }
    return kNoElement;
}

// The element counts only for summoned units and for kinds that reach the default, such as towers.
engine::Color BattlefieldPalette::ForUnit(Define::CharacterType type, Define::Elemental element) {
    switch (type) {
        case CT::Castle:
            return kCastle;
        case CT::CastleArcher:
            return kArcher;
        case CT::Monster:
            return kMonster;
        case CT::ColonyWall:
            return kWall;
        case CT::SummonUnit:
            // Moves each channel 40% of the way to white: Berum's green goes from 0.5 to 0.7 and
            // its blue from 0.12 to 0.472.
            return engine::Color::Lerp(ForElement(element), engine::Color::white(), 0.4f);
        default:
            return ForElement(element);
    }
}

// Qualities other than Boss and Wall share the colour ForUnit gives a Monster, so both ways of
// dressing one agree.
engine::Color BattlefieldPalette::ForMonster(Define::MonsterQuality quality) {
    switch (quality) {
        case Define::MonsterQuality::Boss:
            return kBoss;
        case Define::MonsterQuality::Wall:
            return kWall;
        default:
            return kMonster;
    }
}

engine::ShapeKind BattlefieldPalette::ShapeOf(Define::CharacterType type) {
    switch (type) {
        case CT::Castle:
        case CT::ColonyWall:
        case CT::Tower:
            return engine::ShapeKind::Box;
        default:
            return engine::ShapeKind::Capsule;
    }
}

// Radius and height fall back separately, and a negative value counts as missing: a Monster with
// radius 0.7 and height 0 becomes 1.4 wide and 1 tall.
engine::Vector3 BattlefieldPalette::UnitSize(Define::CharacterType type, float colliderRadius,
                                             float colliderHeight) {
    Fallback f = FallbackOf(type);
    float width = 2 * (colliderRadius > 0 ? colliderRadius : f.radius);
    float height = colliderHeight > 0 ? colliderHeight : f.height;
    return {width, height, width};
}

engine::Vector3 BattlefieldPalette::MonsterSize(Define::MonsterQuality quality,
                                                float colliderRadius, float colliderHeight) {
    CT type = quality == Define::MonsterQuality::Wall ? CT::ColonyWall : CT::Monster;
    engine::Vector3 size = UnitSize(type, colliderRadius, colliderHeight);
    // Scaled after the fallback, so a boss without collider values grows too, from 1 to 1.6 on
    // each axis.
    return quality == Define::MonsterQuality::Boss ? size * kBossScale : size;
}

engine::ShapeRenderer* BattlefieldPalette::DressUnit(
    engine::GameObject& go, Define::CharacterType type, Define::Elemental element,
    std::string_view name, std::string_view picture, float colliderRadius, float colliderHeight) {
    const engine::Vector3 size = UnitSize(type, colliderRadius, colliderHeight);
    // Only the castle sets keepShape. Its picture height and ring also follow from the type, so a
    // wrong type changes the whole look.
    return Dress(go, ShapeOf(type), ForUnit(type, element), size, name,
                 {picture, PictureHeight(type, size), type == CT::Castle, RingOf(type, element)});
}

engine::ShapeRenderer* BattlefieldPalette::DressMonster(
    engine::GameObject& go, Define::MonsterQuality quality, std::string_view name,
    std::string_view picture, float colliderRadius, float colliderHeight) {
    // Must match the mapping in MonsterSize; otherwise a wall would get a wall's size with a
    // monster's capsule and picture rule.
    CT type = quality == Define::MonsterQuality::Wall ? CT::ColonyWall : CT::Monster;
    const engine::Vector3 size = MonsterSize(quality, colliderRadius, colliderHeight);
    // The height comes from the scaled size, so a boss's picture grows as well: 3.2 against 2 for
    // an ordinary monster, both without collider values. keepShape and ring keep their defaults,
    // false and none.
    return Dress(go, ShapeOf(type), ForMonster(quality), size, name,
                 {picture, PictureHeight(type, size)});
}

engine::Color BattlefieldPalette::ForBuilding(Define::Building building) {
    return LookOf(building).color;
}

engine::Vector3 BattlefieldPalette::BuildingSize(Define::Building building) {
    return LookOf(building).size;
}

// Starts from the fallback look, so a kind without a row is covered too. The present table gives
// 3.2, the temple's height.
float BattlefieldPalette::TallestBuilding() {
    float tallest = kOtherBuilding.size.y;
    for (const BuildingLook& look : kBuildings) tallest = std::max(tallest, look.size.y);
    return tallest;
}

engine::ShapeRenderer* BattlefieldPalette::DressBuilding(engine::GameObject& go,
                                                         Define::Building building,
                                                         std::string_view name,
                                                         std::string_view picture) {
    const engine::Vector3 size = BuildingSize(building);
    // The picture is as tall as the larger of width and height: the gold mine, 2.6 wide and 2.2
    // tall, gets 2.6. Width isn't doubled as it is for units, since these boxes are already nearly
    // square.
    return Dress(go, engine::ShapeKind::Box, ForBuilding(building), size, name,
                 {picture, std::max(size.x, size.y)});
}

// Takes no collider or element, so each worker gets the same fixed size and no ring.
engine::ShapeRenderer* BattlefieldPalette::DressWorker(engine::GameObject& go) {
    return Dress(go, engine::ShapeKind::Capsule, kWorker, kWorkerSize, "W",
                 {kWorkerPicture, kWorkerPictureHeight});
}

// The same constant DressWorker uses, so anything coloured with it matches the workers' bodies.
engine::Color BattlefieldPalette::Worker() {
    return kWorker;
}

engine::Color BattlefieldPalette::Sky() {
    return engine::Color::FromRgba32(120, 170, 215);
}
engine::Color BattlefieldPalette::Field() {
    return engine::Color::FromRgba32(72, 128, 60);
}
engine::Color BattlefieldPalette::Lane() {
    return engine::Color::FromRgba32(160, 132, 92);
}
engine::Color BattlefieldPalette::SpawnBand() {
    return engine::Color::FromRgba32(128, 100, 70);
}
engine::Color BattlefieldPalette::TownGround() {
    return engine::Color::FromRgba32(168, 150, 104);
}
// The alpha here and in the two colours below is where BattlefieldFlash starts its fade, so
// raising it makes the effect denser without making it last longer.
engine::Color BattlefieldPalette::Hit() {
    return {1, 0.97f, 0.8f, 0.9f};
}
engine::Color BattlefieldPalette::AreaEffect() {
    return {1, 0.6f, 0.1f, 0.55f};
}
engine::Color BattlefieldPalette::Death() {
    return {0.15f, 0.12f, 0.12f, 0.75f};
}

}  // namespace ramparion
