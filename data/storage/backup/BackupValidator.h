#pragma once
// Checks that a backup would restore to a game that loads: one row in each single-row table
// (zero or one storage building or innovation house), object ids of 24 lower-case hex digits, ids
// inside their enumerations, character types as the character table has them, levels within their
// level tables, no negative amounts, no two rows of one table with the same key.
#include "data/config/ConfigTables.h"
#include "data/storage/backup/DataBackup.h"

namespace ramparion::DiskData {

class BackupValidator {
  public:
    // Throws BackupError naming the first row at fault; an empty level table refuses every
    // level, since nothing could be checked against it.
    static void Check(DataBackup& backup, const ConfigTables& tables);
};

}  // namespace ramparion::DiskData
