/*
 * Builds a character record and derives its stats from the character table's formulas at its
 * level. Construction, level changes and copies all go through SetLevel, so level and stats change
 * together; Clone then lays the record's own stats over the recomputed ones.
 */
#include "state/records/Character.h"

#include <stdexcept>
#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "data/config/EnumNames.h"
#include "state/FormulaCount.h"

namespace ramparion::GameData {

Character::Character(int32_t id, int32_t level, int32_t place, Define::CharacterType characterType,
                     std::vector<int32_t> skills) {
    using Define::CharacterType;
    // Checked before any field is assigned or the table is read, so an unsupported type fails
    // first.
    switch (characterType) {
        case CharacterType::Hero:
        case CharacterType::Leader:
        case CharacterType::Tower:
        case CharacterType::CastleArcher:
        case CharacterType::Castle:
            break;
        default:
            throw std::invalid_argument("Not support character type " + ToString(characterType));
    }
    // Id must come before SetLevel, which looks up the table row by it.
    Id = id;
    Type = characterType;
    Elemental = DatabaseConfigManager::Instance().CharacterSO.GetById(id).Elemental;
    SetLevel(level);
    Skills = std::move(skills);
    Place = place;
}

void Character::SetLevel(int32_t value) {
    level = value;
    CalculateByLevel();
}

void Character::CalculateByLevel() {
    const auto& row = DatabaseConfigManager::Instance().CharacterSO.GetById(Id);
    // Fixed rather than read from the row, so every recalculation puts it back to 100.
    BossDMG = 100;
    ATK = FormulaCount::Value(row.ATK, level);
    ATKSpeed = FormulaCount::Value(row.ATKSpeed, level);
    CritRate = FormulaCount::Value(row.CritRate, level);
    CritDMG = FormulaCount::Value(row.CritDMG, level);
    HP = FormulaCount::Value(row.HP, level);
    DEF = FormulaCount::Value(row.DEF, level);
    MoveSpeed = FormulaCount::Value(row.MoveSpeed, level);
    ATKRange = FormulaCount::Value(row.ATKRange, level);
}

Character Character::Recomputed() const {
    Character copy;
    copy.Id = Id;
    copy.SetLevel(level);
    return copy;
}

Character Character::Clone() const {
    // Stats changed after the last SetLevel survive, as the eight copied values replace the
    // recomputed ones; BossDMG stays at 100.
    Character copy = Recomputed();
    copy.ATK = ATK;
    copy.ATKSpeed = ATKSpeed;
    copy.CritRate = CritRate;
    copy.CritDMG = CritDMG;
    copy.HP = HP;
    copy.DEF = DEF;
    copy.MoveSpeed = MoveSpeed;
    copy.ATKRange = ATKRange;
    return copy;
}

}  // namespace ramparion::GameData
