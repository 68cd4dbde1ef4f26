/*
 * Maps a tutorial step to a table keyed by its id; the columns carry no reference back to the
 * tutorial.
 */
#include "data/storage/records/TutorialStep.h"

namespace ramparion::DiskData {

const TableDescriptor<TutorialStep>& TutorialStep::Descriptor() {
    static const TableDescriptor<TutorialStep> descriptor(
        "tutorial_step", "TutorialStep", "_id",
        {Column("Id", "_id", &TutorialStep::Id),
         Column("IsCompleted", "is_completed", &TutorialStep::IsCompleted)});
    return descriptor;
}

}  // namespace ramparion::DiskData
