/*
 * Lists the fields of a character row, computes those that follow from its id, type and name, and
 * supplies the fixed skill-tree branches. The work falls into two stages. OnDeserialized runs on
 * each row as it is read and overwrites most derived fields; InitSkillRelations later walks the
 * loaded table and fills the branches. Both stages are keyed by character id, so a new or
 * renumbered character needs the id lists, the id ranges and the branch table checked together.
 */
#include "data/config/tables/CharacterSO.h"

#include <algorithm>
#include <array>
#include <map>

namespace ramparion {

namespace {

// The array size must match the number of ids: one too many does not compile, and a size set too
// large pads with zeros, which would make id 0 match.
constexpr std::array<int32_t, 8> kCanNotLevelUp = {8, 14, 16, 19, 20, 30, 32, 33};
constexpr std::array<int32_t, 5> kSummoners = {9, 10, 11, 12, 15};

// A linear search, so the ids need no particular order.
template <size_t N>
bool Holds(const std::array<int32_t, N>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Both ends count: 36 and 41 are summoned, 35 and 42 are not.
bool IsSummonedUnit(int32_t id) {
    return id >= 36 && id <= 41;
}

// Ids outside these ranges do not attack: 13 does, while 14 and the summoned ids 36 to 41 do not.
bool AttacksById(int32_t id) {
    return (id >= 1 && id <= 7) || id == 13 || id == 17 || id == 18 || (id >= 21 && id <= 29) ||
           id == 34;
}

}  // namespace

// The field "CharacterType" fills the member Type. Derived members are listed too, but
// OnDeserialized replaces nearly all of them after reading.
const std::vector<RowField<CharacterSORow>>& CharacterSORow::Fields() {
    static const std::vector<RowField<CharacterSORow>> fields = {
        Field("Id", &CharacterSORow::Id),
        Field("CharacterType", &CharacterSORow::Type),
        Field("Class", &CharacterSORow::Class),
        Field("Name", &CharacterSORow::Name),
        Field("Desc", &CharacterSORow::Desc),
        Field("GoldToUnlock", &CharacterSORow::GoldToUnlock),
        Field("Elemental", &CharacterSORow::Elemental),
        Field("ATK", &CharacterSORow::ATK),
        Field("ATKSpeed", &CharacterSORow::ATKSpeed),
        Field("CritRate", &CharacterSORow::CritRate),
        Field("CritDMG", &CharacterSORow::CritDMG),
        Field("HP", &CharacterSORow::HP),
        Field("DEF", &CharacterSORow::DEF),
        Field("MoveSpeed", &CharacterSORow::MoveSpeed),
        Field("ATKRange", &CharacterSORow::ATKRange),
        Field("EnemyDetectionRange", &CharacterSORow::EnemyDetectionRange),
        Field("ColliderRadius", &CharacterSORow::ColliderRadius),
        Field("ColliderHeight", &CharacterSORow::ColliderHeight),
        Field("PrfAddress", &CharacterSORow::PrfAddress),
        Field("ImageAddress", &CharacterSORow::ImageAddress),
        Field("SkillTreeAddress", &CharacterSORow::SkillTreeAddress),
        Field("CanAttack", &CharacterSORow::CanAttack),
        Field("CanMove", &CharacterSORow::CanMove),
        Field("HpBarOffsetY", &CharacterSORow::HpBarOffsetY),
        Field("SkillBarOffsetY", &CharacterSORow::SkillBarOffsetY),
        Field("EffectOnSelfOffsetY", &CharacterSORow::EffectOnSelfOffsetY),
        Field("CanNotLevelUp", &CharacterSORow::CanNotLevelUp),
        Field("IsSummoner", &CharacterSORow::IsSummoner),
        Field("OrderInList", &CharacterSORow::OrderInList),
        Field("SkillBranchs", &CharacterSORow::SkillBranchs),
    };
    return fields;
}

// Needs Id, Type and Name to be filled already, since everything below is computed from them.
void CharacterSORow::OnDeserialized() {
    CanNotLevelUp = Holds(kCanNotLevelUp, Id);
    // Two ids leave the standard 0.5 by 1.7 collider: 26 is both wider and taller, and 40 is only
    // taller, at 3.2.
    if (Id == 26) {
        ColliderRadius = 0.6f;
        ColliderHeight = 2.0f;
    } else {
        ColliderRadius = 0.5f;
        ColliderHeight = Id == 40 ? 3.2f : 1.7f;
    }
    // The leader test comes first, so a leader with id 38 gets range 12, not the 21 of a summoned
    // unit.
    const bool isLeader = Type == Define::CharacterType::Leader;
    if (isLeader)
        EnemyDetectionRange = 12.0f;
    else if (IsSummonedUnit(Id))
        EnemyDetectionRange = 21.0f;
    else
        EnemyDetectionRange = 0.0f;
    // A leader among the summoned ids falls through to the id list, which leaves it unarmed too.
    CanAttack = (IsSummonedUnit(Id) && !isLeader) ? false : AttacksById(Id);
    CanMove = false;
    // Only ever switched on here: for ids outside the list, the value that was read stays.
    if (Holds(kSummoners, Id)) IsSummoner = true;
    HpBarOffsetY = 80.0f;
    EffectOnSelfOffsetY = 100.0f;
    SkillBarOffsetY = Type == Define::CharacterType::Hero ? 80.0f : 101.0f;
    // This address is the bare file name, while the next two carry their full folder path.
    PrfAddress = Name + ".prefab";
    ImageAddress = "Assets/Textures/GUI/Avatars/Characters/" + Name + ".png";
    SkillTreeAddress = "Assets/Prefabs/GUI/Character/SkillTrees/" + Name + ".prefab";
}

namespace {

using Branches = std::vector<std::vector<Define::CharacterSkill>>;

// Keeps the table below short. The cast does not check that the number belongs to a named skill.
constexpr Define::CharacterSkill S(int32_t id) {
    return static_cast<Define::CharacterSkill>(id);
}

// Each branch is one path through the character's skill tree, first skill to last.
const std::map<int32_t, Branches>& BranchTable() {
    // Built on first use and constant afterwards. Skills shared by branches are repeated in each:
    // character 1 has the paths 1-2-4-5 and 1-3-4-6, which meet again at skill 4. Ids must be
    // unique, because the map keeps just one entry per key.
    static const std::map<int32_t, Branches> table = {
        {1, {{S(1), S(2), S(4), S(5)}, {S(1), S(3), S(4), S(6)}}},
        {2, {{S(7), S(10), S(12)}, {S(8), S(11), S(12)}, {S(9), S(11), S(12)}}},
        {3, {{S(13), S(15), S(18)}, {S(14), S(16), S(18)}, {S(14), S(17), S(18)}}},
        {4, {{S(19), S(20), S(23)}, {S(19), S(21), S(23)}, {S(19), S(22), S(23)}}},
        {5, {{S(24), S(26), S(29)}, {S(24), S(27), S(29)}, {S(25), S(28), S(29)}}},
        {6,
         {{S(30), S(31), S(33), S(36)},
          {S(30), S(32), S(34), S(36)},
          {S(30), S(32), S(35), S(36)}}},
        {7,
         {{S(37), S(38), S(41), S(133)},
          {S(37), S(39), S(41), S(133)},
          {S(37), S(40), S(42), S(133)}}},
        {8, {{S(43), S(45), S(47)}, {S(43), S(45), S(48)}, {S(43), S(46), S(49)}}},
        {9, {{S(50), S(51), S(53)}, {S(50), S(52), S(54)}, {S(50), S(52), S(55)}}},
        {10, {{S(56), S(57), S(59)}, {S(56), S(58), S(60)}}},
        {11, {{S(61), S(62), S(64)}, {S(61), S(63), S(65)}}},
        {12, {{S(66), S(67), S(69), S(71)}, {S(66), S(68), S(70), S(71)}}},
        {13, {{S(72), S(73), S(126)}, {S(72), S(74), S(126)}, {S(44), S(125), S(126)}}},
        {14, {{S(75), S(76), S(78), S(127)}, {S(75), S(77), S(79), S(127)}}},
        {15, {{S(80), S(81), S(84)}, {S(80), S(82), S(83), S(84)}}},
        {16, {{S(85), S(87), S(89)}, {S(86), S(88), S(90)}, {S(130), S(131), S(132)}}},
        {17, {{S(91), S(92), S(128)}, {S(91), S(93), S(128)}}},
        {18, {{S(94), S(95), S(97), S(129)}, {S(94), S(96), S(98), S(129)}}},
        {19, {{S(99)}}},
        {20, {{S(100)}}},
        {21, {{S(101), S(102)}}},
        {22, {{S(103), S(104)}}},
        {23, {{S(105), S(106)}}},
        {24, {{S(107), S(108)}}},
        {25, {{S(109), S(110)}}},
        {26, {{S(111), S(112)}}},
        {27, {{S(113), S(114)}}},
        {28, {{S(115), S(116)}}},
        {29, {{S(117), S(118)}}},
        {30, {{S(119)}}},
        {31, {{S(120), S(121)}, {S(120), S(122)}}},
        {32, {{S(123)}}},
        {33, {{S(124)}}},
    };
    return table;
}

}  // namespace

// The pointer leads into the static table, so it stays valid and must not be freed. Ids 1 to 33
// have an entry; 34, for example, gives null.
const Branches* CharacterSO::FixedBranches(int32_t id) {
    const auto& table = BranchTable();
    auto found = table.find(id);
    return found == table.end() ? nullptr : &found->second;
}

// Copies the branches into the row, replacing what it held, so later changes to the row leave the
// fixed table untouched.
void CharacterSO::InitSkillRelation(Row& row) {
    if (const Branches* branches = FixedBranches(row.Id)) row.SkillBranchs = *branches;
}

void CharacterSO::InitSkillRelations() {
    for (Row& row : rows) InitSkillRelation(row);
}

}  // namespace ramparion
