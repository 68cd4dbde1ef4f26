#pragma once
// Every character: type, element, level formulas, asset addresses and skill-tree branches.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/Define/CharacterClass.h"
#include "data/config/Define/CharacterSkill.h"
#include "data/config/Define/CharacterType.h"
#include "data/config/Define/Elemental.h"
#include "data/config/RowField.h"

namespace ramparion {

struct CharacterSORow : BaseTableRow {
    int32_t Id = 0;
    Define::CharacterType Type{};
    Define::CharacterClass Class{};
    // Base name of the character's assets.
    std::string Name;
    std::string Desc;
    int32_t GoldToUnlock = 0;
    Define::Elemental Elemental{};
    // Formulas in level.
    std::string ATK;
    std::string ATKSpeed;
    std::string CritRate;
    std::string CritDMG;
    std::string HP;
    std::string DEF;
    std::string MoveSpeed;
    std::string ATKRange;
    // Derived from the id and type when the table is read.
    float EnemyDetectionRange = 0;
    float ColliderRadius = 0;
    float ColliderHeight = 0;
    std::string PrfAddress;
    std::string ImageAddress;
    std::string SkillTreeAddress;
    bool CanAttack = false;
    bool CanMove = false;
    float HpBarOffsetY = 0;
    float SkillBarOffsetY = 0;
    float EffectOnSelfOffsetY = 0;
    bool CanNotLevelUp = false;
    bool IsSummoner = false;
    // Sort key of the character list screen.
    int32_t OrderInList = 0;
    // Skill-tree branches, filled at start-up by InitSkillRelations.
    std::vector<std::vector<Define::CharacterSkill>> SkillBranchs;
    TableJson _additionalData = TableJson::object();

    // Fills the derived fields right after the row is read.
    void OnDeserialized();
    static const std::vector<RowField<CharacterSORow>>& Fields();
};

class CharacterSO : public BaseGenericTable<CharacterSORow> {
  public:
    using Row = CharacterSORow;

    CharacterSO() : BaseGenericTable("CharacterSO") {}

    // The first row that matches; throws "Sequence contains no matching element" when none does.
    const Row& GetById(int32_t id) const {
        return First([&](const Row& row) { return row.Id == id; });
    }

    // Gives every row the fixed skill-tree branches of its id; rows of ids without branches keep
    // theirs. Run once at start-up; running it again changes nothing.
    void InitSkillRelations();
    static void InitSkillRelation(Row& row);

    // The fixed branches of a character id, or null for an id that has none.
    static const std::vector<std::vector<Define::CharacterSkill>>* FixedBranches(int32_t id);
};

}  // namespace ramparion
