#pragma once
// Which tutorials and tutorial steps the player has completed; every completion is written at
// once. Tutorials and steps that exist only in the tables live in memory until first completed.
#include <cstdint>

#include "state/BaseGD_LocalData.h"
#include "state/InsertionOrderedMap.h"
#include "state/records/Tutorial.h"

namespace ramparion {

class GD_Tutorial : public BaseGD_LocalData<GD_Tutorial> {
    friend Singleton<GD_Tutorial>;

  public:
    InsertionOrderedMap<int32_t, GameData::Tutorial> Tutorials;

    // Stored progress first, then what the tables added since: new tutorials, and new steps
    // appended after the stored ones. Writes nothing. Duplicate stored ids make it throw.
    void LoadFromDb() override;
    // Throws std::out_of_range for an unknown tutorial before anything changes.
    void SetTutorialCompleted(int32_t tutorialId);
    // A key step or the tutorial's last step completes the tutorial too. Throws for a step that
    // is not in the step table.
    void SetStepCompleted(int32_t stepId);

  private:
    GD_Tutorial() = default;
};

}  // namespace ramparion
