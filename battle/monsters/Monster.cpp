/*
 * Turns one table row into plain numbers for a monster: the stats are stored as formula strings,
 * each evaluated once at construction for the given level, so another level needs a new object.
 */
#include "battle/monsters/Monster.h"

#include "data/config/DatabaseConfigManager.h"
#include "state/FormulaCount.h"

namespace ramparion::GameData {

Monster::Monster(int32_t id, int32_t level) : Id(id), Level(level) {
    const MonsterSO::Row& row = DatabaseConfigManager::Instance().MonsterSO.GetById(id);
    auto value = [level](const std::string& formula) {
        return FormulaCount::Value(formula, level);
    };
    Quality = row.Quality;
    ATK = value(row.ATK);
    ATKSpeed = value(row.ATKSpeed);
    CritRate = value(row.CritRate);
    CritDMG = value(row.CritDMG);
    // HP is the one stat whose formula is itself fetched by level before being evaluated at that
    // level.
    HP = value(row.HPFormulaAt(level));
    DEF = value(row.DEF);
    ResistBerum = value(row.ResistBerum);
    ResistCendis = value(row.ResistCendis);
    ResistOcus = value(row.ResistOcus);
    ResistThera = value(row.ResistThera);
    MoveSpeed = value(row.MoveSpeed);
    ATKRange = value(row.ATKRange);
    DiamondDropRate = value(row.DiamondDropRate);
    DiamondDrop = value(row.DiamondDrop);
    GoldDrop = value(row.GoldDrop);
    XPDrop = value(row.XPDrop);
}

}  // namespace ramparion::GameData
