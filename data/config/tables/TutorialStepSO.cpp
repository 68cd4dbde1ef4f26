/*
 * Maps the JSON keys of a tutorial step to its members; the file's "Tutorial" key fills TutorialId
 * through TutorialIdConverter, giving the int32_t id that CheckTutorials compares with 1-9.
 */
#include "data/config/tables/TutorialStepSO.h"

#include "data/config/converters/TutorialIdConverter.h"

namespace ramparion {

const std::vector<RowField<TutorialStepSORow>>& TutorialStepSORow::Fields() {
    static const std::vector<RowField<TutorialStepSORow>> fields = {
        Field("Id", &TutorialStepSORow::Id),
        Field("Name", &TutorialStepSORow::Name),
        Field("Message", &TutorialStepSORow::Message),
        Field("IsKey", &TutorialStepSORow::IsKey),
        Field("Tutorial", &TutorialStepSORow::TutorialId, &TutorialIdConverter::ReadJson),
    };
    return fields;
}

}  // namespace ramparion
