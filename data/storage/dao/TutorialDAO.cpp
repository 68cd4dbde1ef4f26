/*
 * Marks tutorials and steps as completed, with the two getters doing find-or-create so that a
 * setter also works for an id not stored before. The setters call them inside Update, because a
 * lookup may itself add a row.
 */
#include "data/storage/dao/TutorialDAO.h"

namespace ramparion::DiskData {

std::shared_ptr<Tutorial> TutorialDAO::GetTutorial(int32_t tutorialId) {
    auto tutorial = DbInstance.Find<Tutorial>(tutorialId);
    if (tutorial) return tutorial;
    tutorial = std::make_shared<Tutorial>();
    tutorial->Id = tutorialId;
    tutorial->IsCompleted = false;
    DbInstance.Add(tutorial);
    return tutorial;
}

std::shared_ptr<TutorialStep> TutorialDAO::GetTutorialStep(
    const std::shared_ptr<Tutorial>& tutorial, int32_t stepId) {
    // A linear search by id within this tutorial only, so the same step id under another tutorial
    // is not matched.
    for (const auto& step : tutorial->Steps)
        if (step->Id == stepId) return step;
    auto step = std::make_shared<TutorialStep>();
    step->Id = stepId;
    step->IsCompleted = false;
    tutorial->Steps.push_back(step);
    return step;
}

void TutorialDAO::SetTutorialCompleted(int32_t tutorialId) {
    Update([&] { GetTutorial(tutorialId)->IsCompleted = true; });
}

void TutorialDAO::SetStepCompleted(int32_t tutorialId, int32_t stepId) {
    Update([&] { GetTutorialStep(GetTutorial(tutorialId), stepId)->IsCompleted = true; });
}

void TutorialDAO::SetTutAndStepCompleted(int32_t tutorialId, int32_t stepId) {
    Update([&] {
        auto tutorial = GetTutorial(tutorialId);
        auto step = GetTutorialStep(tutorial, stepId);
        // Both flags are set in one Update, so they are stored together.
        tutorial->IsCompleted = true;
        step->IsCompleted = true;
    });
}

}  // namespace ramparion::DiskData
