#pragma once
// The table from a character's skill id to what the skill module builds for it: a skill class,
// or an add-on of an earlier built skill.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "battle/skills/BaseSkillController.h"
#include "data/config/Define/CharacterSkill.h"

namespace ramparion {

class SkillFactory {
  public:
    using Builder = std::function<BaseSkillControllerPtr(BaseCharacterController& owner,
                                                         Define::CharacterSkill skillId)>;

    struct Entry {
        int32_t characterId = 0;
        Builder build;                                                  // a skill class
        Define::CharacterSkill addonOf = Define::CharacterSkill::None;  // or an add-on
        bool addonMakesOnStartActive = false;
        bool IsAddon() const { return addonOf != Define::CharacterSkill::None; }
    };

    // The entry of the skill id when it belongs to that character; none otherwise.
    static const Entry* Find(int32_t characterId, int32_t skillId);

    // Tests put a class under an id; a later registration of an id replaces the earlier.
    static void Register(int32_t characterId, Define::CharacterSkill skillId, Builder build);
    // Tests take their registrations back; a shipped class or add-on row is restored.
    static void Unregister(Define::CharacterSkill skillId);

    // The builder of a class with a constructor (owner, skillId).
    template <class Skill>
    static Builder Of() {
        return [](BaseCharacterController& owner, Define::CharacterSkill skillId) {
            return std::make_shared<Skill>(&owner, skillId);
        };
    }

  private:
    static std::map<int32_t, Entry>& Table();
};

}  // namespace ramparion
