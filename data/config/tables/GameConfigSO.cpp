/*
 * Maps a setting's name, description and value to the row members.
 */
#include "data/config/tables/GameConfigSO.h"

namespace ramparion {

// All three are text, so numeric settings also arrive as strings.
const std::vector<RowField<GameConfigSORow>>& GameConfigSORow::Fields() {
    static const std::vector<RowField<GameConfigSORow>> fields = {
        Field("Name", &GameConfigSORow::Name),
        Field("Desc", &GameConfigSORow::Desc),
        Field("Value", &GameConfigSORow::Value),
    };
    return fields;
}

}  // namespace ramparion
