/*
 * Builds the innovation house popup and decides which feature may be unlocked next. Build lays out
 * the nodes and the lines between them from the feature table, and those lines then serve as the
 * parent-child data for the unlock checks, not just as drawing. Start marks the nodes from
 * GD_InnovationHouse; a tap runs the checks and opens the details popup, whose success event comes
 * back to OnFeatureUnlockSuccess. Both an unlock and a paid reset end by updating the node flags,
 * then the layer-2 lock, then the lines. Layer progress is counted from GD_InnovationHouse while
 * the path checks and highlights read the nodes' own flags, so the two must be kept in step.
 */
#include "screens/town/InnovationHouse.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "engine/core/Log.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/skilltree/SkillTreePrefabs.h"
#include "framework/ui/UiNodes.h"
#include "screens/town/FeatureNodeDetails.h"
#include "screens/town/TownPurchase.h"
#include "state/GD_InnovationHouse.h"
#include "state/GD_Inventory.h"
#include "state/GD_Player.h"

namespace ramparion {
namespace {

constexpr const char* kRequiredLevelKey = "InnovationHouse_RequiredPlayerLevelForUnlockNextLayer";

// A slot of a group's shape: its parent slot (-1 for a root), its column (0-3) and row (0-3).
struct Slot {
    // A parent's index must be smaller than the slot's own, because Build looks the parent up
    // among the nodes it has already placed.
    int parent;
    float column;
    int row;
};
// Two roots, then branch points where one child leads on and the other ends sooner.
constexpr Slot kNineSlots[] = {{-1, 0.5f, 0}, {-1, 2.5f, 0}, {0, 0.5f, 1}, {1, 2.5f, 1}, {2, 0, 2},
                               {2, 1, 2},     {3, 2.5f, 2},  {4, 0, 3},    {6, 2.5f, 3}};
// The longest paths here are 0-2-4-8 and 1-3-7-9, four features each, which is what
// kFeaturesPerDoneGroup asks for. The short branches 0-2-5 and 1-3-6 stop at three.
constexpr Slot kTenSlots[] = {{-1, 0.5f, 0}, {-1, 2.5f, 0}, {0, 0.5f, 1}, {1, 2.5f, 1}, {2, 0, 2},
                              {2, 1, 2},     {3, 2, 2},     {3, 3, 2},    {4, 0, 3},    {7, 3, 3}};

// Picks the shape by group size: exactly nine features use kNineSlots, any other size uses
// kTenSlots, of which a smaller group fills just the first slots. This works for a partial shape
// because parents precede their children.
Slot SlotOf(size_t index, size_t count) {
    if (count == std::size(kNineSlots)) return kNineSlots[index];
    if (index < std::size(kTenSlots)) return kTenSlots[index];
    // Longer groups go on in rows of four, each node below the one two before it.
    const int k = static_cast<int>(index);
    // Index 10 gives parent 8, column 2, row 4; index 14 gives parent 12, column 2, row 5.
    return {k - 2, static_cast<float>(k % 4), 4 + (k - 10) / 4};
}

constexpr float kColumn = 74;
constexpr float kRowTop = 280;
constexpr float kRow = 160;
// A group's columns run from -111 to 111 around its centre (1.5 columns of 74 each way), so
// neighbouring groups 285 apart keep 63 between their outermost node centres.
constexpr float kGroupSpacing = 285;
constexpr float kLayerFirstGroup = 185;
constexpr engine::Vector2 kPoint{0, 40};

int32_t RequiredLevel() {
    return DatabaseConfigManager::Instance().GetTownConfigValueByKey<int32_t>(kRequiredLevelKey);
}

// Gives null for a rect without a FeatureNode as well as for a null rect. The transshipment point
// is such a rect, and the callers depend on that null to recognise its lines.
FeatureNode* NodeOf(engine::RectTransform* rect) {
    return rect ? rect->gameObject()->GetComponent<FeatureNode>() : nullptr;
}

}  // namespace

// Does nothing without a line renderer, so Build calls it after setting that reference. The
// callback holds a Ref rather than a bare pointer: if the renderer asks after this screen is gone,
// the line is simply not highlighted.
void InnovationHouse::HookLines() {
    if (SkillTreeUILineRender* lines = skillTreeUILineRender.get())
        lines->CheckLineHighlight = [self = engine::Ref<InnovationHouse>(this)](
                                        engine::RectTransform* source, engine::RectTransform* des) {
            return self && self->CheckLineHighlight(source, des);
        };
}

void InnovationHouse::Start() {
    featureNodes.clear();
    GD_InnovationHouse& house = GD_InnovationHouse::Instance();
    for (FeatureNode* node : gameObject()->GetComponentsInChildren<FeatureNode>(true)) {
        featureNodes.emplace_back(node);
        node->OnClick.Add([this](FeatureNode* clicked) { OnBtnFeatureNodeClick(clicked); }, this);
        node->SetIsUnlocked(house.IsUnlocked(node->Feature));
    }
    SetStatusGojLockLayer2NTransshipmentPoint();
    if (ButtonWithManyResources* reset = btnReset.get()) {
        reset->SetResourcesNeed(FeatureNodeDetails::Price("InnovationHouse_DiamondForResetTree",
                                                          "InnovationHouse_RockForResetTree"));
        // Start may run its other steps again, but the reset handler must be added once; a second
        // copy would try to pay for and perform the reset twice on one tap.
        if (!wired_) {
            wired_ = true;
            reset->onClick.Add([this] { OnBtnResetClick(); }, this);
        }
    }
    ReloadSkillTreeLine();
}

// Opens the details popup whether or not the node can be unlocked; the result of the check is only
// handed to Init. The check runs first, so a feature with no table row throws before a popup
// appears. Returns null when there is no node or the popup has no FeatureNodeDetails content.
FeatureNodeDetails* InnovationHouse::OnBtnFeatureNodeClick(FeatureNode* node) {
    if (!node) return nullptr;
    const bool can = CheckFeatureNodeCanUnlock(node);
    auto* details = ReferencePopup::ContentOf<FeatureNodeDetails>(
        ReferencePopup::Show(FeatureNodeDetails::kAddress));
    if (!details) return nullptr;
    details->Init(node->Feature, can);
    // The details popup may outlive this screen by a frame; a late unlock is then dropped.
    details->OnUnlockSuccess.Add(
        [self = engine::Ref<InnovationHouse>(this)](int32_t featureId) {
            if (self) self->OnFeatureUnlockSuccess(featureId);
        },
        this);
    return details;
}

// Applies the layer gate first, then the rule inside the group. Layer 2 needs both the player
// level and a finished layer 1; other layers go straight to the group rule. A feature that is
// already unlocked also gets false, since it counts as its group's unlocked root or as its
// parent's unlocked child.
bool InnovationHouse::CheckFeatureNodeCanUnlock(FeatureNode* node) {
    const auto& row =
        DatabaseConfigManager::Instance().InnovationHouseFeatureSO.GetById(node->Feature);
    if (row.Layer == 2 &&
        (GD_Player::Instance().Level < RequiredLevel() || !CheckLayer1IsUnlocked()))
        return false;
    return CheckFeatureNodeInGroupCanUnlock(row.Group, node);
}

// Allows a single path through a group. A root is free while no root of that group is unlocked;
// another node needs its parent unlocked and no unlocked sibling. In the nine-feature shape slot 2
// leads to slots 4 and 5: once 4 is unlocked, 5 stays barred until a reset. A non-root node needs
// skillTreeUILineRender to be set, as it is read here without a check.
bool InnovationHouse::CheckFeatureNodeInGroupCanUnlock(int32_t group, FeatureNode* node) {
    const auto& table = DatabaseConfigManager::Instance().InnovationHouseFeatureSO;
    bool isRoot = false;
    bool rootUnlocked = false;
    for (const auto& root : nodeRoots) {
        if (!root || table.GetById(root->Feature).Group != group) continue;
        if (root.get() == node) isRoot = true;
        if (root->IsUnlocked()) rootUnlocked = true;
    }
    // Roots must be answered before the search for a parent. A layer-2 root does have an incoming
    // line, but it starts at the transshipment point, which has no FeatureNode, so the search
    // would find no parent and throw.
    if (isRoot) return !rootUnlocked;
    const auto& lines = skillTreeUILineRender->Lines();
    FeatureNode* parent = nullptr;
    for (const auto& line : lines) {
        if (NodeOf(line.des.get()) == node) {
            parent = NodeOf(line.source.get());
            break;
        }
    }
    if (!parent)
        throw std::runtime_error("Feature " + std::to_string(node->Feature) +
                                 " is no root and has no incoming line");
    if (!parent->IsUnlocked()) return false;
    // The node itself is among these children, so an already unlocked node is refused here too.
    for (const auto& line : lines)
        if (NodeOf(line.source.get()) == parent) {
            FeatureNode* child = NodeOf(line.des.get());
            if (child && child->IsUnlocked()) return false;
        }
    return true;
}

// Counts the unlocked features per group through the table and wants at least four in each of
// groups 1, 2 and 3. These numbers are fixed here, while Build takes the layer from the table, so
// the table has to keep layer 1 in those groups. A group with nothing unlocked is absent from the
// map and reads as 0.
bool InnovationHouse::CheckLayer1IsUnlocked() {
    const auto& table = DatabaseConfigManager::Instance().InnovationHouseFeatureSO;
    std::map<int32_t, int> perGroup;
    for (int32_t id : GD_InnovationHouse::Instance().FeatureIds())
        ++perGroup[table.GetById(id).Group];
    for (int32_t group : {1, 2, 3})
        if (perGroup[group] < kFeaturesPerDoneGroup) return false;
    return true;
}

// Refreshes the layer-2 cover, its message and the transshipment point from the stored state. The
// missing level is reported before the missing branches, and with both met the old text stays,
// hidden along with the cover. The point follows layer 1 alone, so it can be lit while the level
// still keeps layer 2 closed.
void InnovationHouse::SetStatusGojLockLayer2NTransshipmentPoint() {
    const int32_t required = RequiredLevel();
    const bool done = CheckLayer1IsUnlocked();
    const bool levelReached = GD_Player::Instance().Level >= required;
    if (gojLockLayer2) gojLockLayer2->SetActive(!levelReached || !done);
    if (txtLockLayer2) {
        if (!levelReached)
            txtLockLayer2->SetText("Required: player level " + std::to_string(required));
        else if (!done)
            txtLockLayer2->SetText("Required: unlock the 3 skill branches above");
    }
    if (imageTransshipmentPointActive) imageTransshipmentPointActive->SetActive(done);
    if (imageTransshipmentPointInActive) imageTransshipmentPointInActive->SetActive(!done);
}

// Lights a line when the nodes at both ends are unlocked. An end without a FeatureNode is ignored,
// so a line from the transshipment point to a layer-2 root depends on that root alone.
bool InnovationHouse::CheckLineHighlight(engine::RectTransform* source,
                                         engine::RectTransform* des) {
    FeatureNode* from = NodeOf(source);
    FeatureNode* to = NodeOf(des);
    if (from && to) return from->IsUnlocked() && to->IsUnlocked();
    if (from) return from->IsUnlocked();
    if (to) return to->IsUnlocked();
    return false;
}

// Expects GD_InnovationHouse to hold the new feature already, because the lock status below is
// counted from there and not from the node flag set here.
void InnovationHouse::OnFeatureUnlockSuccess(int32_t featureId) {
    for (auto& node : featureNodes) {
        if (node && node->Feature == featureId) {
            node->SetIsUnlocked(true);
            break;
        }
    }
    SetStatusGojLockLayer2NTransshipmentPoint();
    ReloadSkillTreeLine();
}

// An unlock changes no line's position, so the graphic has to be marked dirty for its highlights
// to be worked out again.
void InnovationHouse::ReloadSkillTreeLine() {
    if (SkillTreeUILineRender* lines = skillTreeUILineRender.get()) lines->SetVerticesDirty();
}

// Charges the price shown on the button and locks the whole tree. Nothing happens when the button
// is missing or the inventory cannot cover the price, and if the purchase was not stored the nodes
// keep their current state.
void InnovationHouse::OnBtnResetClick() {
    ButtonWithManyResources* reset = btnReset.get();
    if (!reset) return;
    GD_Inventory& inventory = GD_Inventory::Instance();
    if (!inventory.HaveEnoughAmount(reset->Resources())) return;
    std::vector<GameData::Resource> payment = reset->Resources();
    // The inventory is given signed changes, so a price of 50 is passed as -50. Working on a copy
    // keeps the button's own amounts positive for the next affordability check.
    for (auto& resource : payment) resource.Amount = -resource.Amount;
    const bool stored = TownPurchase::Run(
        "Innovation reset",
        [&] {
            inventory.ChangeResouces(payment, true);
            GD_InnovationHouse::Instance().Reset();
        },
        [] { GD_InnovationHouse::Instance().LoadFromDb(); });
    if (!stored) return;
    // Safe to do without asking the house for each node, since a reset leaves no feature unlocked.
    // It must follow the stored check, or a failed reset would show a locked tree.
    for (auto& node : featureNodes)
        if (node) node->SetIsUnlocked(false);
    SetStatusGojLockLayer2NTransshipmentPoint();
    ReloadSkillTreeLine();
}

engine::GameObject* InnovationHouse::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupInnovationHouse", parent)->gameObject();
    auto* house = root->AddComponent<InnovationHouse>();
    auto* panel = PopupPrefabs::FramedPanel(root, {1860, 1000});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -45}, {1000, 60});
    UiNodes::Label("Text", title->gameObject(), "INNOVATION HOUSE", 42, PopupPrefabs::kPanelEdge);
    auto* tree = UiNodes::Node("Tree", panel, {0.5f, 0.5f}, {0, 0}, {1860, 1000})->gameObject();
    engine::GameObject* linesGo = SkillTreePrefabs::BuildSkillTreeUILineRender(tree);
    auto* lines = linesGo->GetComponent<SkillTreeUILineRender>();
    lines->SetRaycastTarget(false);
    house->skillTreeUILineRender = lines;
    house->HookLines();

    auto* point = UiNodes::Node("TransshipmentPoint", tree, {0.5f, 0.5f}, kPoint, {64, 64});
    auto* inactive = UiNodes::Panel("Inactive", point->gameObject(), {0.5f, 0.5f}, {0, 0}, {64, 64},
                                    {0.4f, 0.4f, 0.45f, 1});
    auto* active = UiNodes::Panel("Active", point->gameObject(), {0.5f, 0.5f}, {0, 0}, {64, 64},
                                  {1, 0.7f, 0, 1});
    inactive->SetRaycastTarget(false);
    active->SetRaycastTarget(false);
    house->imageTransshipmentPointInActive = inactive->gameObject();
    house->imageTransshipmentPointActive = active->gameObject();

    // The groups of each layer, in table order.
    std::map<int32_t, std::vector<int32_t>> groups;
    std::map<int32_t, int32_t> layerOf;
    std::vector<int32_t> order;
    // Without a config instance the frame, lock and buttons are still built, but with no nodes.
    if (DatabaseConfigManager::HasInstance())
        for (const auto& row : DatabaseConfigManager::Instance().InnovationHouseFeatureSO.Rows()) {
            if (!groups.contains(row.Group)) order.push_back(row.Group);
            groups[row.Group].push_back(row.Id);
            // The last row of a group decides its layer, so the rows of one group should agree;
            // the group's place within the layer comes from its first row.
            layerOf[row.Group] = row.Layer;
        }
    std::map<int32_t, int> placedInLayer;
    std::vector<engine::RectTransform*> layer2Roots;
    for (int32_t group : order) {
        const int32_t layer = layerOf[group];
        const int index = placedInLayer[layer]++;
        // Layer 1 fills towards the middle and layer 2 away from it: indexes 0, 1, 2 give centres
        // -755, -470, -185 on the left and 185, 470, 755 on the right. The 2 makes the left side
        // fit three groups.
        const float centre = layer == 1
                                 ? -kLayerFirstGroup - kGroupSpacing * static_cast<float>(2 - index)
                                 : kLayerFirstGroup + kGroupSpacing * static_cast<float>(index);
        const auto& ids = groups[group];
        std::vector<engine::RectTransform*> placed;
        for (size_t i = 0; i < ids.size(); ++i) {
            const Slot slot = SlotOf(i, ids.size());
            engine::GameObject* go = FeatureNode::Build(tree, ids[i]);
            auto* rect = engine::RectTransform::Of(go);
            // For the first layer-1 group, slot 0 lands at x = -755 + (0.5 - 1.5) * 74 = -829 and
            // y = 280; each further row is 160 lower.
            rect->SetAnchoredPosition({centre + (slot.column - 1.5f) * kColumn,
                                       kRowTop - kRow * static_cast<float>(slot.row)});
            placed.push_back(rect);
            if (slot.parent < 0) {
                // Roots are recorded here because the group rule tells them from other nodes by
                // this list, not by a missing line.
                house->nodeRoots.emplace_back(go->GetComponent<FeatureNode>());
                if (layer != 1) layer2Roots.push_back(rect);
            } else {
                lines->lines.push_back({placed[static_cast<size_t>(slot.parent)], rect});
            }
        }
    }
    for (engine::RectTransform* layer2Root : layer2Roots)
        lines->lines.push_back({point, layer2Root});

    // Over layer 2, so its nodes cannot be tapped while it is closed.
    auto* lock = UiNodes::Panel("GojLockLayer2", tree, {0.5f, 0.5f}, {480, 20}, {880, 720},
                                {0.05f, 0.05f, 0.08f, 0.85f});
    // The cover starts visible with an empty text; Start sets both through
    // SetStatusGojLockLayer2NTransshipmentPoint.
    house->gojLockLayer2 = lock->gameObject();
    house->txtLockLayer2 =
        UiNodes::Label("TxtLockLayer2", lock->gameObject(), "", 36, PopupPrefabs::kPanelEdge);
    auto* resetCaption = UiNodes::Node("ResetCaption", panel, {0.5f, 0}, {-260, 60}, {200, 40});
    UiNodes::Label("Text", resetCaption->gameObject(), "Reset", 28, PopupPrefabs::kPanelEdge);
    house->btnReset = FeatureNodeDetails::BuildPriceButton(panel, "BtnReset");
    auto* resetRect = engine::RectTransform::Of(house->btnReset->gameObject());
    resetRect->SetAnchorMin({0.5f, 0});
    resetRect->SetAnchorMax({0.5f, 0});
    resetRect->SetAnchoredPosition({0, 60});
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
