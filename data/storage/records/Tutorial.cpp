/*
 * Maps a tutorial's id and completion flag to columns and attaches its steps as a link to their
 * own records.
 */
#include "data/storage/records/Tutorial.h"

namespace ramparion::DiskData {

const TableDescriptor<Tutorial>& Tutorial::Descriptor() {
    static const TableDescriptor<Tutorial> descriptor(
        "tutorial", "Tutorial", "_id",
        {Column("Id", "_id", &Tutorial::Id),
         Column("IsCompleted", "is_completed", &Tutorial::IsCompleted)},
        {Link("Steps", "steps", &Tutorial::Steps)});
    return descriptor;
}

}  // namespace ramparion::DiskData
