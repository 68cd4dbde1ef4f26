/*
 * Ties the monster lab columns to row members; the row has no derived fields, so what is read is
 * what is kept.
 */
#include "data/config/tables/MonsterLabSO.h"

namespace ramparion {

const std::vector<RowField<MonsterLabSORow>>& MonsterLabSORow::Fields() {
    // Value binds to a string, so its number is still text after reading.
    static const std::vector<RowField<MonsterLabSORow>> fields = {
        Field("Quality", &MonsterLabSORow::Quality),
        Field("Row", &MonsterLabSORow::Row),
        Field("RequiredKills", &MonsterLabSORow::RequiredKills),
        Field("Name", &MonsterLabSORow::Name),
        Field("Desc", &MonsterLabSORow::Desc),
        Field("Value", &MonsterLabSORow::Value),
        Field("DiamondForUnlock", &MonsterLabSORow::DiamondForUnlock),
    };
    return fields;
}

}  // namespace ramparion
