/*
 * Lays out a character's skills as rows of nodes joined by lines, then keeps the looks of both in
 * step with the owned skills. BuildLayout creates everything in the locked look; Init gathers the
 * nodes, unlocks the owned ones and connects their clicks, which move the focus and report the
 * skill id. Later changes come through the two SetUIAfter methods, which do not read the saved
 * character. Line colors depend on the nodes' unlocked flags, so nodes are updated before links.
 */
#include "screens/characters/SkillTree.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "data/config/DatabaseConfigManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/ui/UiNodes.h"
#include "state/GD_Character.h"
#include "state/GD_Tutorial.h"

namespace ramparion {
namespace {

constexpr float kColumnGap = 240;
constexpr float kRowGap = 190;
// Rows go downwards from here, so y falls with depth: depth 2 sits at -90 - 2 * 190 = -470.
constexpr float kTop = -90;

bool Owns(const GameData::Character* character, int32_t skillId) {
    return character && std::find(character->Skills.begin(), character->Skills.end(), skillId) !=
                            character->Skills.end();
}

}  // namespace

// Needs the layout to be there already, since the nodes are taken from the children of this
// object.
void SkillTree::Init(int32_t characterId, bool isCharacterUnlocked) {
    skillNodes.clear();
    for (SkillNode* node : gameObject()->GetComponentsInChildren<SkillNode>())
        skillNodes.emplace_back(node);
    // A locked character is not looked up. It and a character that is not found both end as null
    // here: the nodes are locked, and neither links nor tutorial are touched.
    const GameData::Character* character =
        isCharacterUnlocked ? GD_Character::Instance().Find(characterId) : nullptr;
    for (auto& node : skillNodes) {
        if (character) {
            // This only unlocks: a node whose skill is not owned keeps its look, which is the
            // locked one straight after BuildLayout.
            if (Owns(character, node->CharacterSkill)) node->SetIsUnlocked(true);
        } else {
            node->SetIsUnlocked(false);
        }
        node->OnClick.Add([this](SkillNode* clicked) { OnSkillNodeClick(clicked); }, this);
    }
    if (!character) return;
    for (const SkillLink& link : SkillLinks) {
        for (const auto& end : {link.Skill1, link.Skill2})
            if (end && Owns(character, end->CharacterSkill)) end->SetIsUnlocked(true);
        if (link.Skill1 && link.Skill2 && link.Skill1->IsUnlocked() && link.Skill2->IsUnlocked())
            SetLinkColor(link, lineColorUnlock);
    }
    CheckTutorial();
}

void SkillTree::OnSkillNodeClick(SkillNode* node) {
    if (!node) return;
    // The old focus goes off before the new one comes on; the other way round, a second click on
    // the selected node would leave it without focus.
    if (selectedSkillNode) selectedSkillNode->SetIsFocus(false);
    selectedSkillNode = engine::Ref<SkillNode>(node);
    node->SetIsFocus(true);
    OnSkillClick.Invoke(node->CharacterSkill);
}

void SkillTree::SetUIAfterUnlockSkill(int32_t skillId) {
    if (SkillNode* node = Node(skillId)) node->SetIsUnlocked(true);
    for (const SkillLink& link : SkillLinks)
        if (link.Skill1 && link.Skill2 && link.Skill1->IsUnlocked() &&
            link.Skill2->CharacterSkill == skillId)
            SetLinkColor(link, lineColorUnlock);
}

// The selection is dropped as well, without raising OnSkillClick.
void SkillTree::SetUIAfterResetSkill() {
    for (auto& node : skillNodes)
        if (node) node->SetIsUnlocked(false);
    for (const SkillLink& link : SkillLinks) SetLinkColor(link, lineColorNotUnlock);
    if (selectedSkillNode) selectedSkillNode->SetIsFocus(false);
    selectedSkillNode = engine::Ref<SkillNode>();
}

void SkillTree::CheckTutorial() {
    TutorialManager& tutorials = TutorialManager::Instance();
    if (!tutorials.CheckStepIsValid(TutorialStepEnum::UpgradeHeroSkill_ClickToSkill)) return;
    // The step points at the second node. A tree without one cannot show it, so its whole tutorial
    // is marked completed and the manager is reset.
    if (skillNodes.size() < 2) {
        const auto& step = DatabaseConfigManager::Instance().TutorialStepSO.GetById(
            static_cast<int32_t>(TutorialStepEnum::UpgradeHeroSkill_ClickToSkill));
        GD_Tutorial::Instance().SetTutorialCompleted(step.TutorialId);
        tutorials.Reset();
        return;
    }
    // Held as a Ref because the queued function may run after this call has returned.
    engine::Ref<engine::Button> spotlit = skillNodes[1]->btn;
    tutorials.AddStepToQueue(TutorialStepEnum::UpgradeHeroSkill_ClickToSkill,
                             [spotlit](int32_t tutorialId, int32_t stepId) {
                                 auto builder = std::make_shared<TutorialFocusButtonBuilder>();
                                 builder->SetTutorial(tutorialId, stepId).SetButton(spotlit.get());
                                 return builder;
                             });
}

SkillNode* SkillTree::Node(int32_t skillId) const {
    for (const auto& node : skillNodes)
        if (node && node->CharacterSkill == skillId) return node.get();
    return nullptr;
}

// Direction counts: a link from 1 to 2 is not found as Link(2, 1). The result points into
// SkillLinks and is good only until that vector changes.
const SkillTree::SkillLink* SkillTree::Link(int32_t upper, int32_t lower) const {
    for (const SkillLink& link : SkillLinks)
        if (link.Skill1 && link.Skill2 && link.Skill1->CharacterSkill == upper &&
            link.Skill2->CharacterSkill == lower)
            return &link;
    return nullptr;
}

// The first image still there speaks for the link, since SetLinkColor gives all of them the same
// color; without one the default color comes back.
engine::Color SkillTree::LineColor(const SkillLink& link) {
    for (const auto& image : link.ImagesLineConnect)
        if (image) return image->lineColor;
    return {};
}

void SkillTree::SetLinkColor(const SkillLink& link, engine::Color color) {
    for (const auto& image : link.ImagesLineConnect) {
        if (!image) continue;
        image->lineColor = color;
        // The mesh has to be marked for a rebuild for the new color to be drawn.
        image->SetVerticesDirty();
    }
}

engine::GameObject* SkillTree::BuildLayout(engine::GameObject* parent, const CharacterSORow& row) {
    auto* root = UiNodes::Stretched("SkillTree_" + row.Name, parent)->gameObject();
    auto* tree = root->AddComponent<SkillTree>();
    // Lines first, so the nodes are drawn over their ends.
    auto* lines = UiNodes::Stretched("Lines", root)->gameObject();
    auto* nodes = UiNodes::Stretched("Nodes", root)->gameObject();

    // Remembers skills as first met, which fixes their left-to-right place in a row; the map alone
    // would sort them by id.
    std::vector<int32_t> order;
    std::map<int32_t, size_t> depth;
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (const auto& branch : row.SkillBranchs) {
        for (size_t i = 0; i < branch.size(); ++i) {
            const int32_t skill = static_cast<int32_t>(branch[i]);
            if (!depth.count(skill)) order.push_back(skill);
            // The deepest position wins: with branches 1-2-4 and 1-4, skill 4 is met at 2 and then
            // at 1, and stays at depth 2, below skill 2.
            depth[skill] = std::max(depth[skill], i);
            if (i == 0) continue;
            const std::pair<int32_t, int32_t> link{static_cast<int32_t>(branch[i - 1]), skill};
            // Branches 1-2-3 and 1-2-4 share the step 1-2, which must give one line and not two.
            if (std::find(pairs.begin(), pairs.end(), link) == pairs.end()) pairs.push_back(link);
        }
    }
    std::map<size_t, std::vector<int32_t>> rows;
    // Rows are filled only once all branches are read, because a later branch can still push a
    // skill deeper.
    for (int32_t skill : order) rows[depth[skill]].push_back(skill);
    std::map<int32_t, SkillNode*> built;
    for (const auto& [level, skills] : rows) {
        // Centers the row: three skills give a width of 480 and x at -240, 0 and 240, and a single
        // skill sits at 0. A row exists only once a skill is put in it, so the subtraction cannot
        // wrap below zero.
        const float width = static_cast<float>(skills.size() - 1) * kColumnGap;
        for (size_t i = 0; i < skills.size(); ++i) {
            const engine::Vector2 at{-width / 2 + static_cast<float>(i) * kColumnGap,
                                     kTop - static_cast<float>(level) * kRowGap};
            built[skills[i]] = SkillNode::Build(nodes, skills[i], at);
        }
    }
    for (const auto& [upper, lower] : pairs) {
        SkillLink link;
        // Both ends of a pair came from the branches, so their nodes were built in the loop above.
        link.Skill1 = engine::Ref<SkillNode>(built[upper]);
        link.Skill2 = engine::Ref<SkillNode>(built[lower]);
        auto* go =
            UiNodes::Stretched("Line_" + std::to_string(upper) + "_" + std::to_string(lower), lines)
                ->gameObject();
        auto* line = go->AddComponent<SkillTreeUILineRender>();
        line->SetRaycastTarget(false);
        line->lineWidth = 10;
        line->lineColor = lineColorNotUnlock;
        line->lines.push_back({engine::Ref<engine::RectTransform>(
                                   engine::RectTransform::Of(built[upper]->gameObject())),
                               engine::Ref<engine::RectTransform>(
                                   engine::RectTransform::Of(built[lower]->gameObject()))});
        link.ImagesLineConnect.emplace_back(line);
        tree->SkillLinks.push_back(std::move(link));
    }
    return root;
}

}  // namespace ramparion
