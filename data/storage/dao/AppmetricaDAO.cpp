/*
 * Stores how often each level of a game mode was started, as one row per mode with a list of level
 * entries under it. Creating the row, setting the count and dropping old entries all happen in a
 * single Update call.
 */
#include "data/storage/dao/AppmetricaDAO.h"

namespace ramparion::DiskData {

void AppmetricaDAO::UpdateLevelCount(const std::string& gameMode, int32_t levelNumber,
                                     int32_t levelCount) {
    Update([&] {
        auto mode = DbInstance.Find<Appmetrica>(std::string_view(gameMode));
        if (!mode) {
            mode = std::make_shared<Appmetrica>();
            mode->GameMode = gameMode;
            DbInstance.Add(mode);
        }
        std::shared_ptr<AppmetricaLevel> entry;
        for (const auto& level : mode->Levels) {
            if (level->LevelNumber == levelNumber) {
                entry = level;
                break;
            }
        }
        if (!entry) {
            entry = std::make_shared<AppmetricaLevel>();
            entry->LevelNumber = levelNumber;
            entry->LevelCount = 0;
            mode->Levels.push_back(entry);
        }
        // Overwrites the count, so the caller passes the total and not an increment.
        entry->LevelCount = levelCount;
        // Old entries are deleted, not just unlinked, so the table stays as small as the list.
        std::vector<std::shared_ptr<AppmetricaLevel>> old;
        // With levelNumber 120, entries up to 70 are dropped and 71 onwards stay. They are
        // collected first because removing one changes the list being walked.
        for (const auto& level : mode->Levels)
            if (level->LevelNumber <= levelNumber - KeptLevels) old.push_back(level);
        for (const auto& level : old) {
            if (level->IsManaged()) {
                DbInstance.Remove(level);
            } else {
                std::erase(mode->Levels, level);
            }
        }
    });
}

}  // namespace ramparion::DiskData
