#pragma once
// The root of one character's skill-tree layout: its nodes, the links between them with their
// line images, the selected node, and the node and line looks that follow the owned skills.
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/skilltree/SkillTreeUILineRender.h"
#include "screens/characters/SkillNode.h"

namespace ramparion {

struct CharacterSORow;

class SkillTree : public engine::Component {
  public:
    struct SkillLink {
        engine::Ref<SkillNode> Skill1;  // the upper skill
        engine::Ref<SkillNode> Skill2;  // the lower skill
        std::vector<engine::Ref<SkillTreeUILineRender>> ImagesLineConnect;
    };

    static constexpr engine::Color lineColorUnlock = engine::Color::FromRgba32(193, 255, 0, 255);
    static constexpr engine::Color lineColorNotUnlock = engine::Color::FromRgba32(13, 70, 144, 255);

    std::vector<SkillLink> SkillLinks;
    std::vector<engine::Ref<SkillNode>> skillNodes;
    engine::Ref<SkillNode> selectedSkillNode;
    engine::Event<int32_t> OnSkillClick;

    void Init(int32_t characterId, bool isCharacterUnlocked);
    void OnSkillNodeClick(SkillNode* node);
    void SetUIAfterUnlockSkill(int32_t skillId);
    void SetUIAfterResetSkill();
    void CheckTutorial();

    SkillNode* Node(int32_t skillId) const;
    // The link from `upper` down to `lower`, or null.
    const SkillLink* Link(int32_t upper, int32_t lower) const;
    static engine::Color LineColor(const SkillLink& link);

    // The layout of a character's tree from its branches: each branch a path of nodes from top
    // to bottom, a node at the depth of its skill on its branches, one link per pair of skills
    // that follow each other on a branch; everything starts with the locked look.
    static engine::GameObject* BuildLayout(engine::GameObject* parent, const CharacterSORow& row);

  private:
    static void SetLinkColor(const SkillLink& link, engine::Color color);
};

}  // namespace ramparion
