/*
 * Shows the stored opponents and the player in one list ordered by wave. Build assembles the popup
 * and ends with OnCreated, which brings the opponents up to date, merges in the player, sorts and
 * hands this object to the recycling list as its data source. From then on the list asks for the
 * count, heights and cells, and a cell's rank is simply its index plus one. Start scrolls to the
 * player a frame later.
 */
#include "screens/town/Leaderboard.h"

#include <algorithm>

#include "data/storage/leaderboard/LeaderboardDAO.h"
#include "data/storage/leaderboard/LeaderboardPlayerDAO.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/buttons/ButtonClosePopup.h"
#include "framework/buttons/ButtonPrefabs.h"
#include "framework/buttons/KlButton.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/ui/UiNodes.h"
#include "state/GD_Player.h"

namespace ramparion {

// Needs list and selfRow to be set already. The stored opponents are refreshed or created before
// they are read, and each DAO lives in its own block, so the first is destroyed before the second
// is opened.
void Leaderboard::OnCreated() {
    {
        DiskData::LeaderboardDAO board;
        if (board.HaveData())
            board.CheckRefresh();
        else
            board.InitFirstData();
    }
    // The separate row in the panel stays hidden; the player is shown as an ordinary list entry.
    if (selfRow) selfRow->SetActive(false);
    std::vector<std::shared_ptr<DiskData::LeaderboardPlayer>> opponents;
    {
        DiskData::LeaderboardPlayerDAO dao;
        opponents = dao.GetAll();
    }
    std::stable_sort(opponents.begin(), opponents.end(),
                     [](const auto& a, const auto& b) { return a->Wave > b->Wave; });
    players.clear();
    players.reserve(opponents.size() + 1);
    // Opponents share the id -1, so only the player's entry can be found by id. A missing name
    // becomes an empty one.
    for (const auto& opponent : opponents)
        players.push_back({kOpponentId, 0, opponent->Name.value_or(""), opponent->Wave});
    const GD_Player& player = GD_Player::Instance();
    players.push_back({player.Id, 0, player.Name, player.CurrentWave});
    UpdateOrderOfLeaderboardRank();
    if (list) list->SetDataSource(this);
}

// With opponents on waves 12, 10 and 10 and the player on 10, the player ends at index 3 and is
// shown as rank 4. Rank in the entries is not filled in; the order of the vector is the ranking.
void Leaderboard::UpdateOrderOfLeaderboardRank() {
    std::stable_sort(players.begin(), players.end(), [](const Player& a, const Player& b) {
        return a.CurrentWave > b.CurrentWave;
    });
}

int Leaderboard::PlayerIndex() const {
    const int32_t id = GD_Player::Instance().Id;
    for (size_t i = 0; i < players.size(); ++i)
        if (players[i].Id == id) return static_cast<int>(i);
    return -1;
}

void Leaderboard::Start() {
    StartRoutine(JumpToPlayerRt());
}

// The player at index 7 makes the list jump to 5. Index 1 would give -1 and an absent player -3,
// and both are raised to 0.
engine::Routine Leaderboard::JumpToPlayerRt() {
    co_await engine::NextFrame();
    if (list) list->JumpToDataIndex(std::max(0, PlayerIndex() - kRowsAbovePlayer));
}

int Leaderboard::GetNumberOfCells(engine::RecyclingList&) {
    return static_cast<int>(players.size());
}

float Leaderboard::GetCellViewSize(engine::RecyclingList&, int) {
    return LeaderboardRow::kHeight;
}

// Takes a cell from the list, which gets the prefab factory for when it needs a new one, and fills
// it again from the entry. The cast holds as long as kRowIdentifier is used for LeaderboardRow
// cells alone, and dataIndex must be below the count reported above.
engine::RecyclingCell* Leaderboard::GetCellView(engine::RecyclingList& recycling, int dataIndex,
                                                int) {
    auto* row = static_cast<LeaderboardRow*>(
        recycling.GetCellView(kRowIdentifier, [this] { return prfRow->Instantiate(nullptr); }));
    const Player& entry = players[static_cast<size_t>(dataIndex)];
    row->Init(dataIndex + 1, entry.DisplayName, entry.CurrentWave,
              entry.Id == GD_Player::Instance().Id);
    return row;
}

engine::GameObject* Leaderboard::Build(engine::GameObject* parent) {
    auto* root = UiNodes::Stretched("PopupLeaderboard", parent)->gameObject();
    auto* board = root->AddComponent<Leaderboard>();
    auto* panel = PopupPrefabs::FramedPanel(root, {1200, 960});
    auto* title = UiNodes::Node("Title", panel, {0.5f, 1}, {0, -50}, {1000, 60});
    UiNodes::Label("Text", title->gameObject(), "LEADERBOARD", 42, PopupPrefabs::kPanelEdge);
    // The view is exactly nine rows high, 9 * 90 = 810.
    auto* view = UiNodes::Node("ScrollView", panel, {0.5f, 0.5f}, {0, -30},
                               {LeaderboardRow::kWidth, LeaderboardRow::kHeight * 9});
    view->gameObject()->AddComponent<engine::Image>()->SetColor({0.1f, 0.12f, 0.18f, 1});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetContent(
        engine::RectTransform::Of(engine::GameObject::Create("Content", view->gameObject())));
    auto* list = view->gameObject()->AddComponent<engine::RecyclingList>();
    list->SetLookAhead(LeaderboardRow::kHeight);
    board->srect = engine::Ref<engine::ScrollRect>(scroll);
    board->list = engine::Ref<engine::RecyclingList>(list);
    board->prfRow =
        std::make_shared<engine::Prefab>("LeaderboardRow.prefab", &LeaderboardRow::Build);
    auto* self = LeaderboardRow::Build(panel);
    board->selfRow = engine::Ref<engine::GameObject>(self);
    ReferencePopup::AddCloseButton(panel);
    // Comes last because the list can ask for cells once it has its source, and those need prfRow.
    board->OnCreated();
    return root;
}

}  // namespace ramparion
