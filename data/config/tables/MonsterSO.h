#pragma once
// Every monster: level formulas, body size and asset addresses.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/BaseGenericTable.h"
#include "data/config/BaseTableRow.h"
#include "data/config/Define/MonsterQuality.h"
#include "data/config/Define/MoveType.h"
#include "data/config/RowField.h"

namespace ramparion {

struct MonsterSORow : BaseTableRow {
    int32_t Id = 0;
    std::string Name;
    std::string Desc;
    Define::MoveType MoveType{};
    Define::MonsterQuality Quality{};
    // Formulas in level.
    std::string DiamondDropRate;
    std::string DiamondDrop;
    std::string GoldDrop;
    std::string XPDrop;
    std::string ATK;
    std::string ATKSpeed;
    std::string CritRate;
    std::string CritDMG;
    // Highest level that uses HP2.
    int32_t MaxLevelHP2 = 0;
    std::string HP2;
    std::string HP;
    std::string DEF;
    std::string ResistBerum;
    std::string ResistCendis;
    std::string ResistOcus;
    std::string ResistThera;
    std::string MoveSpeed;
    std::string ATKRange;
    // Derived from the id when the table is read.
    float SelfColliderRadius = 0;
    float SelfColliderHeight = 0;
    float SelfColliderOffsetHeight = 0;
    std::string PrfAddress;
    std::string ImageAddress;
    TableJson _additionalData = TableJson::object();

    // The HP formula of a level: HP2 up to MaxLevelHP2, HP above.
    const std::string& HPFormulaAt(int32_t level) const { return level <= MaxLevelHP2 ? HP2 : HP; }

    // Fills the derived fields right after the row is read.
    void OnDeserialized();
    static const std::vector<RowField<MonsterSORow>>& Fields();
};

class MonsterSO : public BaseGenericTable<MonsterSORow> {
  public:
    using Row = MonsterSORow;

    MonsterSO() : BaseGenericTable("MonsterSO") {}

    // The first row that matches; throws "Sequence contains no matching element" when none does.
    const Row& GetById(int32_t id) const {
        return First([&](const Row& row) { return row.Id == id; });
    }
};

}  // namespace ramparion
