#pragma once
// A skill class that serves one skill id: its base's constructor with that id, so the class
// needs only its owner (and whatever else its base takes after the id).
#include <utility>

#include "data/config/Define/CharacterSkill.h"

namespace ramparion {

class BaseCharacterController;

template <class Base, Define::CharacterSkill SkillIdOfClass>
class FixedIdSkill : public Base {
  public:
    static constexpr Define::CharacterSkill Id = SkillIdOfClass;

    template <class... More>
    explicit FixedIdSkill(BaseCharacterController* owner, More&&... more)
        : Base(owner, Id, std::forward<More>(more)...) {}
};

}  // namespace ramparion
