/*
 * Fills a grid with a tile for each normal or boss monster and opens the details popup for the
 * tile that is tapped. Build prepares the empty grid and the tile prefab, both of which Start
 * needs. A tile raises OnClick with its monster id, and OnMonsterClick hands that id to
 * MonsterDetails::Init.
 */
#include "screens/town/MonsterLab.h"

#include <string>

#include "data/config/DatabaseConfigManager.h"
#include "data/config/Define/MonsterQuality.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/ui/UiNodes.h"
#include "screens/town/MonsterDetails.h"
#include "screens/town/MonsterUI.h"

namespace ramparion {

void MonsterLab::Start() {
    for (const auto& row : DatabaseConfigManager::Instance().MonsterSO.Rows()) {
        // Names the qualities to show, so a row of any other quality gets no tile until it is
        // added here.
        if (row.Quality != Define::MonsterQuality::Normal &&
            row.Quality != Define::MonsterQuality::Boss)
            continue;
        engine::GameObject* go = prfMonster->Instantiate(wrpContent.get());
        go->SetName("Monster" + std::to_string(row.Id));
        auto* tile = go->GetComponent<MonsterUI>();
        tile->Init(row.Id, row.ImageAddress);
        tile->OnClick.Add([this](int32_t id) { OnMonsterClick(id); }, this);
    }
}

// The popup is shown first because Init works on the content inside it. Returns that content, or
// null when none was found.
MonsterDetails* MonsterLab::OnMonsterClick(int32_t monsterId) {
    auto* details =
        ReferencePopup::ContentOf<MonsterDetails>(ReferencePopup::Show(MonsterDetails::kAddress));
    if (details) details->Init(monsterId);
    return details;
}

engine::GameObject* MonsterLab::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupMonsterLab", parent)->gameObject();
    auto* lab = root->AddComponent<MonsterLab>();
    auto* panel = PopupPrefabs::FramedPanel(root, {1500, 900});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {1000, 60});
    UiNodes::Label("Text", title->gameObject(), "MONSTER LAB", 42, PopupPrefabs::kPanelEdge);
    auto* content = UiNodes::Node("WrpContent", panel, {0.5f, 0.5f}, {0, -40}, {1380, 740});
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({MonsterUI::kSize, MonsterUI::kSize});
    grid->SetSpacing({20, 20});
    // Eight tiles of 150 with seven gaps of 20 take 1340, which fits the content width of 1380.
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 8);
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    lab->wrpContent = content->gameObject();
    lab->prfMonster = std::make_shared<engine::Prefab>("MonsterUI.prefab", &MonsterUI::Build);
    ReferencePopup::AddCloseButton(panel);
    return root;
}

}  // namespace ramparion
