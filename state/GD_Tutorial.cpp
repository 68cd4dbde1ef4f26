/*
 * Merges stored tutorial progress with the config tables into one ordered map, then records
 * completions in memory and in the database. The order of steps matters after loading, because
 * completing the last one closes its tutorial.
 */
#include "state/GD_Tutorial.h"

#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/TutorialDAO.h"

namespace ramparion {

void GD_Tutorial::LoadFromDb() {
    std::vector<std::shared_ptr<DiskData::Tutorial>> stored;
    {
        DiskData::TutorialDAO dao;
        stored = dao.GetAll();
    }
    // Built aside and moved in at the end, so a throw from a duplicate id leaves the current
    // Tutorials as they were.
    InsertionOrderedMap<int32_t, GameData::Tutorial> tutorials;
    for (const auto& row : stored) {
        GameData::Tutorial tutorial;
        tutorial.Id = row->Id;
        tutorial.IsCompleted = row->IsCompleted;
        for (const auto& step : row->Steps)
            tutorial.Steps.Add(step->Id, {step->Id, step->IsCompleted});
        tutorials.Add(row->Id, std::move(tutorial));
    }
    const auto& config = DatabaseConfigManager::Instance();
    for (const auto& row : config.TutorialSO.Rows()) {
        // Stored progress wins, including its IsCompleted, which stays set even if new steps are
        // appended below.
        if (tutorials.Contains(row.Id)) continue;
        GameData::Tutorial tutorial;
        tutorial.Id = row.Id;
        tutorials.Add(row.Id, std::move(tutorial));
    }
    // Steps shipped after the save was written go last, after the stored ones.
    for (auto& [id, tutorial] : tutorials) {
        for (const auto& step : config.TutorialStepSO.Rows()) {
            if (step.TutorialId != id || tutorial.Steps.Contains(step.Id)) continue;
            tutorial.Steps.Add(step.Id, {step.Id, false});
        }
    }
    Tutorials = std::move(tutorials);
}

void GD_Tutorial::SetTutorialCompleted(int32_t tutorialId) {
    Tutorials.at(tutorialId).IsCompleted = true;
    DiskData::TutorialDAO dao;
    dao.SetTutorialCompleted(tutorialId);
}

void GD_Tutorial::SetStepCompleted(int32_t stepId) {
    DiskData::TutorialDAO dao;
    // These three lookups throw before any change in memory or storage.
    const auto& row = DatabaseConfigManager::Instance().TutorialStepSO.GetById(stepId);
    auto& tutorial = Tutorials.at(row.TutorialId);
    auto& step = tutorial.Steps.at(stepId);
    // Last means last added, not highest id: stored steps 1 and 3 plus a new 2 give 1, 3, 2, so 2
    // is last.
    const bool last = !tutorial.Steps.empty() && tutorial.Steps.back().first == stepId;
    if (!row.IsKey && !last) {
        step.IsCompleted = true;
        dao.SetStepCompleted(row.TutorialId, stepId);
        return;
    }
    tutorial.IsCompleted = true;
    step.IsCompleted = true;
    dao.SetTutAndStepCompleted(row.TutorialId, stepId);
}

}  // namespace ramparion
