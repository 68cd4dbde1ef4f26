/*
 * Binds the monster columns to row members, then completes each row with a collider body chosen by
 * id and asset names built from the monster's name. The body and address columns are listed too,
 * but OnDeserialized overwrites them, so values for them in the table text have no lasting effect.
 */
#include "data/config/tables/MonsterSO.h"

#include <array>

namespace ramparion {

namespace {

// Collider dimensions copied as a set into the three SelfCollider fields of a row.
struct BodySize {
    float radius;
    float height;
    float offsetHeight;
};

// Ids 1-20 in order; every other monster has the default body.
constexpr std::array<BodySize, 20> kBodies = {{
    {0.5f, 0.6f, 0.0f},  {0.3f, 0.8f, 0.0f},  {0.5f, 1.2f, 0.0f},  {0.4f, 0.7f, 0.5f},
    {0.5f, 0.6f, 0.0f},  {0.5f, 0.6f, 0.0f},  {0.5f, 1.0f, 0.2f},  {0.3f, 1.3f, 0.0f},
    {0.3f, 1.0f, 0.0f},  {0.3f, 1.6f, 0.0f},  {0.4f, 0.4f, 1.2f},  {0.4f, 1.0f, 0.5f},
    {0.4f, 1.0f, 0.0f},  {0.4f, 1.0f, 0.0f},  {0.4f, 1.3f, 0.0f},  {1.44f, 5.0f, 0.0f},
    {1.65f, 5.0f, 0.1f}, {1.44f, 4.0f, 0.0f}, {1.44f, 3.8f, 0.0f}, {1.44f, 3.6f, 0.0f},
}};
// Used for ids below 1 as well as above 20.
constexpr BodySize kDefaultBody = {0.6f, 2.0f, 0.0f};

}  // namespace

const std::vector<RowField<MonsterSORow>>& MonsterSORow::Fields() {
    static const std::vector<RowField<MonsterSORow>> fields = {
        Field("Id", &MonsterSORow::Id),
        Field("Name", &MonsterSORow::Name),
        Field("Desc", &MonsterSORow::Desc),
        Field("MoveType", &MonsterSORow::MoveType),
        Field("Quality", &MonsterSORow::Quality),
        Field("DiamondDropRate", &MonsterSORow::DiamondDropRate),
        Field("DiamondDrop", &MonsterSORow::DiamondDrop),
        Field("GoldDrop", &MonsterSORow::GoldDrop),
        Field("XPDrop", &MonsterSORow::XPDrop),
        Field("ATK", &MonsterSORow::ATK),
        Field("ATKSpeed", &MonsterSORow::ATKSpeed),
        Field("CritRate", &MonsterSORow::CritRate),
        Field("CritDMG", &MonsterSORow::CritDMG),
        Field("MaxLevelHP2", &MonsterSORow::MaxLevelHP2),
        Field("HP2", &MonsterSORow::HP2),
        Field("HP", &MonsterSORow::HP),
        Field("DEF", &MonsterSORow::DEF),
        Field("ResistBerum", &MonsterSORow::ResistBerum),
        Field("ResistCendis", &MonsterSORow::ResistCendis),
        Field("ResistOcus", &MonsterSORow::ResistOcus),
        Field("ResistThera", &MonsterSORow::ResistThera),
        Field("MoveSpeed", &MonsterSORow::MoveSpeed),
        Field("ATKRange", &MonsterSORow::ATKRange),
        Field("SelfColliderRadius", &MonsterSORow::SelfColliderRadius),
        Field("SelfColliderHeight", &MonsterSORow::SelfColliderHeight),
        Field("SelfColliderOffsetHeight", &MonsterSORow::SelfColliderOffsetHeight),
        Field("PrfAddress", &MonsterSORow::PrfAddress),
        Field("ImageAddress", &MonsterSORow::ImageAddress),
    };
    return fields;
}

// Needs Id and Name already read, since every value set here comes from one of them.
void MonsterSORow::OnDeserialized() {
    // The list starts at index 0 and ids at 1: id 16 takes index 15, radius 1.44 and height 5.0,
    // while id 21 takes the default. The range check comes first, so id 0 never becomes a huge
    // unsigned index. Inserting an entry in the middle of the list would shift the bodies of all
    // later ids.
    const BodySize& body =
        (Id >= 1 && Id <= 20) ? kBodies[static_cast<size_t>(Id - 1)] : kDefaultBody;
    SelfColliderRadius = body.radius;
    SelfColliderHeight = body.height;
    SelfColliderOffsetHeight = body.offsetHeight;
    PrfAddress = Name + ".prefab";
    // Only the image name drops spaces; the prefab name keeps them. A name "Big Rat" gives "Big
    // Rat.prefab" and "Avatar_BigRat.png".
    std::string compact;
    for (char c : Name)
        if (c != ' ') compact += c;
    ImageAddress = "Avatar_" + compact + ".png";
}

}  // namespace ramparion
