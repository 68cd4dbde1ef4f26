#pragma once
// Character skills: owner, activation and asset addresses.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/Define/CharacterType.h"
#include "data/config/Define/SkillActivateSubType.h"
#include "data/config/Define/SkillActivateType.h"
#include "data/config/RowField.h"

namespace ramparion {

struct CharacterSkillSORow : BaseTableRow {
    int32_t Id = 0;
    Define::CharacterType CharacterType{};
    int32_t CharacterId = 0;
    std::string Name;
    std::string Desc;
    Define::SkillActivateType ActivateType{};
    Define::SkillActivateSubType ActivateSubType{};
    // Derived from the id when the table is read.
    bool PassiveBoostImpactOnSelf = false;
    int32_t DiamondUnlock = 0;
    std::string ImageAddress;
    std::string PrfAddress;
    TableJson _additionalData = TableJson::object();

    // Fills the derived fields right after the row is read.
    void OnDeserialized();
    static const std::vector<RowField<CharacterSkillSORow>>& Fields();
};

class CharacterSkillSO : public BaseGenericTable<CharacterSkillSORow> {
  public:
    using Row = CharacterSkillSORow;

    CharacterSkillSO() : BaseGenericTable("CharacterSkillSO") {}

    // The first row that matches; throws "Sequence contains no matching element" when none does.
    const Row& GetById(int32_t id) const {
        return First([&](const Row& row) { return row.Id == id; });
    }
};

}  // namespace ramparion
