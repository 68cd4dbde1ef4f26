#pragma once
// The JSON text of a backup: one object of sixteen lists whose rows carry the records' property
// names in field order, written without indentation, then the optional innovation-house list.
// Reading ignores unknown keys and leaves absent fields at the record's defaults, but every one
// of the sixteen lists must be there.
#include <string>

#include "data/storage/backup/DataBackup.h"

namespace ramparion::DiskData {

class BackupJson {
  public:
    static std::string Write(const DataBackup& backup);
    // Throws BackupError naming the place at fault: text that is not JSON, a missing or null
    // list, a row that is not an object, a value of the wrong type or out of range.
    static DataBackup Read(const std::string& json);
};

}  // namespace ramparion::DiskData
