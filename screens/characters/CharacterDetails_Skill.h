#pragma once
// The skill strip of the character detail popup: one icon per skill in the order added, and the
// times and description of the focused one.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/characters/CharacterDetails_SkillFilterItem.h"

namespace ramparion {

class BaseCharacterController;

class CharacterDetails_Skill : public engine::Component {
  public:
    std::vector<engine::Ref<CharacterDetails_SkillFilterItem>> skillFilterItems;
    engine::Ref<BaseCharacterController> characterOnMap;
    engine::Ref<engine::GameObject> wrpSkillFilter;
    engine::Ref<engine::GameObject> wrpSkillDetails;
    engine::Ref<engine::GameObject> wrpCountdown;
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<engine::Text> txtCountdownTime;
    engine::Ref<engine::Text> txtDurationTime;

    void Init(const std::vector<int32_t>& skillIds, BaseCharacterController* onMap);
    void Add(int32_t skillId);
    // The description block keeps its last text.
    void Clear();
    void OnSkillClick(int32_t skillId);

    static CharacterDetails_Skill* Build(engine::GameObject* parent, engine::Vector2 anchor,
                                         engine::Vector2 position, engine::Vector2 size);
};

}  // namespace ramparion
