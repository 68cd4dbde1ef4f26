/*
 * Binds the Id and Name keys of a tutorial row to their members through one list built on first
 * use.
 */
#include "data/config/tables/TutorialSO.h"

namespace ramparion {

const std::vector<RowField<TutorialSORow>>& TutorialSORow::Fields() {
    static const std::vector<RowField<TutorialSORow>> fields = {
        Field("Id", &TutorialSORow::Id),
        Field("Name", &TutorialSORow::Name),
    };
    return fields;
}

}  // namespace ramparion
