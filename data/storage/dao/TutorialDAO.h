#pragma once
// Writes of tutorial progress: tutorials and their steps are created on first mention.
#include <cstdint>
#include <memory>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/Tutorial.h"

namespace ramparion::DiskData {

class TutorialDAO : public BaseDAO<Tutorial> {
  public:
    TutorialDAO() = default;
    explicit TutorialDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // The stored tutorial, added (not completed) when missing; inside a write transaction only.
    std::shared_ptr<Tutorial> GetTutorial(int32_t tutorialId);
    // The tutorial's step, appended (not completed) when missing.
    std::shared_ptr<TutorialStep> GetTutorialStep(const std::shared_ptr<Tutorial>& tutorial,
                                                  int32_t stepId);

    void SetTutorialCompleted(int32_t tutorialId);
    void SetStepCompleted(int32_t tutorialId, int32_t stepId);
    void SetTutAndStepCompleted(int32_t tutorialId, int32_t stepId);
};

}  // namespace ramparion::DiskData
