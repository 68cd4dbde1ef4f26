#pragma once
// A heal as a skill outcome: put in force once on its target and never taken back. The relative
// heal restores a percent of the target's full HP, the absolute one a fixed amount; both stop at
// full HP.
#include <memory>

#include "battle/skills/BaseSkillOutcome.h"

namespace ramparion {

class HPRecover : public BaseSkillOutcome {
  public:
    explicit HPRecover(float change) : Change(change) {}

    // Throws std::logic_error: a heal is never undone.
    void Remove() override;

    float Change = 0;
};

using HPRecoverPtr = std::shared_ptr<HPRecover>;

class HPRelRecover : public HPRecover {
  public:
    using HPRecover::HPRecover;
    void Apply() override;
    std::shared_ptr<BaseSkillOutcome> Clone() const override;
};

class HPAbsRecover : public HPRecover {
  public:
    using HPRecover::HPRecover;
    void Apply() override;
    std::shared_ptr<BaseSkillOutcome> Clone() const override;
};

}  // namespace ramparion
