/*
 * Opens the town's leaderboard and the self-rank popup in a driven interface and checks the order,
 * scrolling, marks and colours of their rows. The fixture's constructor supplies the opponents'
 * names and the player's name; a test then sets the player's wave and calls Open, because the
 * ranking is built from the state found at that moment. The list recycles its cells, so the
 * helpers look at the active ones and an entry scrolled far away has no row to inspect.
 */
#include "screens/town/Leaderboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "data/storage/leaderboard/LeaderboardDAO.h"
#include "data/storage/records/LeaderboardPlayer.h"
#include "engine/ui/RectTransform.h"
#include "framework/popups/ReferencePopup.h"
#include "screens/town/PopupSelfRank.h"
#include "services/ScreenPopupFixture.h"

namespace ramparion {
namespace {

// The first opening generates 581 opponents on waves 5 to 399.
class LeaderboardTest : public test::ScreenPopupFixture {
  protected:
    static constexpr const char* kPopup = "PopupWrapper(Clone)/ContentWrap/PopupLeaderboard(Clone)";

    LeaderboardTest() {
        std::vector<PlayerNameForRandomSO::RowType> names;
        for (const char* name : {"Ava", "Bram", "Cleo", "Dorn", "Esme"}) {
            PlayerNameForRandomSO::RowType row;
            row.Name = name;
            names.push_back(row);
        }
        tables->PlayerNameForRandomSO.SetRows(names);
        GD_Player::Instance().Name = "Me";
    }
    Leaderboard* Open() {
        ReferencePopup::Show(Leaderboard::kAddress);
        driver.StepFrames(3);
        return driver.Get<Leaderboard>(kPopup);
    }
    static std::set<int> Shown(Leaderboard& board) {
        std::set<int> shown;
        for (auto* cell : board.list->ActiveCells()) shown.insert(cell->dataIndex());
        return shown;
    }
    // Returns null when the entry has no active cell, so a test scrolls it into view first. The
    // cast relies on this list's cells being LeaderboardRow objects.
    static LeaderboardRow* RowAt(Leaderboard& board, int dataIndex) {
        for (auto* cell : board.list->ActiveCells())
            if (cell->dataIndex() == dataIndex) return static_cast<LeaderboardRow*>(cell);
        return nullptr;
    }
    // The entry whose row's top sits at the viewport's top.
    static int TopRow(Leaderboard& board) {
        const float top = engine::RectTransform::Of(board.list->gameObject())->WorldRect().yMax();
        // Edges are compared with a tolerance of one unit, because scrolled positions are floats;
        // -1 means the list rests with no row's edge at the top.
        for (auto* cell : board.list->ActiveCells())
            if (std::abs(engine::RectTransform::Of(cell->gameObject())->WorldRect().yMax() - top) <
                1.0f)
                return cell->dataIndex();
        return -1;
    }
    // Besides counting, this checks on each active row that the focus flag and the green name
    // agree, so a recycled row that kept half of its old look fails here too.
    static int FocusedRows(Leaderboard& board) {
        int focused = 0;
        for (auto* cell : board.list->ActiveCells()) {
            auto* row = static_cast<LeaderboardRow*>(cell);
            const bool green = row->textPlayerName->color() == LeaderboardRow::kFocusName;
            EXPECT_EQ(row->IsFocus(), green) << "the background and the green name go together";
            focused += row->IsFocus() ? 1 : 0;
        }
        return focused;
    }
};

TEST_F(LeaderboardTest, AFirstOpeningRanksOpponentsAndThePlayerAndOpensAtThePlayer) {
    GD_Player::Instance().CurrentWave = 200;
    Leaderboard* board = Open();
    ASSERT_EQ(board->players.size(), 582u);
    // With > as the order, equal neighbours pass and a higher wave after a lower one fails.
    EXPECT_TRUE(
        std::is_sorted(board->players.begin(), board->players.end(),
                       [](const auto& a, const auto& b) { return a.CurrentWave > b.CurrentWave; }));
    const int me = board->PlayerIndex();
    ASSERT_GE(me, 0);
    // Ties rank the player after every opponent on the same wave.
    EXPECT_TRUE(me + 1 == 582 || board->players[static_cast<size_t>(me + 1)].CurrentWave < 200);
    // The list opens with two entries above the player: a player at index 300 finds entry 298 at
    // the top.
    EXPECT_EQ(TopRow(*board), me - 2);
    EXPECT_LE(Shown(*board).size(), 12u) << "only the rows in view and a margin";
    LeaderboardRow* mine = RowAt(*board, me);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->textRankPlace->text(), std::to_string(me + 1));
    EXPECT_EQ(mine->textPlayerName->text(), "Me");
    EXPECT_EQ(mine->textWaveNumber->text(), "200");
    EXPECT_EQ(FocusedRows(*board), 1);
    // Far away and back: recycled rows never keep the player's marks.
    board->list->JumpToDataIndex(0);
    driver.StepFrames(2);
    EXPECT_EQ(RowAt(*board, 0)->textRankPlace->text(), "1");
    // At the top of the list the player's row can be active only if its index is below 12, the
    // bound on active cells checked above.
    EXPECT_EQ(FocusedRows(*board), me < 12 ? 1 : 0);
    board->list->JumpToDataIndex(570);
    driver.StepFrames(2);
    board->list->JumpToDataIndex(me - 2);
    driver.StepFrames(2);
    EXPECT_EQ(FocusedRows(*board), 1);
    EXPECT_TRUE(RowAt(*board, me)->IsFocus());
}

struct RankCase {
    const char* name;
    int32_t wave;  // -1: the best opponent's wave, -2: one above it
};

class LeaderboardTopRanks : public LeaderboardTest,
                            public ::testing::WithParamInterface<RankCase> {};

TEST_P(LeaderboardTopRanks, APlayerAmongTheFirstTwoOpensAtTheTop) {
    // Opponents first, so the player's wave can be set against the best one.
    {
        DiskData::LeaderboardDAO dao;
        GameConfig::Instance().Init(nullptr);
        dao.InitFirstData();
    }
    // One opponent clearly ahead of all others.
    {
        Database db = Db();
        // Generated waves end at 399, so 900 puts this opponent alone in front, whichever row the
        // query returns first.
        db.Write([&] { db.All<DiskData::LeaderboardPlayer>()[0]->Wave = 900; });
    }
    GD_Player::Instance().CurrentWave = GetParam().wave;
    Leaderboard* board = Open();
    // Wave 1000 beats 900 and gives index 0; wave 900 ties, and a tie ranks the player behind, at
    // index 1. Neither leaves two entries to show above the player, so the list stays at its top.
    EXPECT_EQ(board->PlayerIndex(), GetParam().wave > 900 ? 0 : 1);
    EXPECT_EQ(TopRow(*board), 0);
}

INSTANTIATE_TEST_SUITE_P(Ranks, LeaderboardTopRanks,
                         ::testing::Values(RankCase{"First", 1000}, RankCase{"SecondOnATie", 900}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaderboardTest, AReopeningWithinThirteenHoursShowsTheSameField) {
    GD_Player::Instance().CurrentWave = 50;
    Leaderboard* first = Open();
    // A copy, since the popup that holds the entries is closed before they are compared.
    const auto before = first->players;
    CloseAll();
    clock->Advance(engine::TimeSpan::FromHours(12));
    GD_Player::Instance().CurrentWave = 51;
    Leaderboard* second = Open();
    ASSERT_EQ(second->players.size(), before.size());
    // Both walks skip the player's entry, Id -1, whose place may move when the wave goes from 50
    // to 51. If it sits at index 4 in the first list and 3 in the second, opponent 3 of the first
    // is compared with entry 4 of the second.
    for (size_t i = 0, j = 0; i < before.size(); ++i) {
        if (before[i].Id != -1) continue;
        while (second->players[j].Id != -1) ++j;
        EXPECT_EQ(second->players[j].CurrentWave, before[i].CurrentWave);
        ++j;
    }
    EXPECT_EQ(second->players[static_cast<size_t>(second->PlayerIndex())].CurrentWave, 51);
}

TEST_F(LeaderboardTest, TheSelfRankPopupShowsOneRowAndClosesAfterTwoSeconds) {
    PopupUICtrl* popup = ReferencePopup::Show(PopupSelfRank::kAddress);
    // The reference turns false once the popup is gone, which the raw pointer could not tell.
    engine::Ref<PopupUICtrl> ref(popup);
    ReferencePopup::ContentOf<PopupSelfRank>(popup)->Init(7, "Me", 33);
    auto* row = ReferencePopup::ContentOf<PopupSelfRank>(popup)->selfRank.get();
    EXPECT_EQ(row->textRankPlace->text(), "7");
    EXPECT_FALSE(row->IsFocus());
    driver.StepSeconds(1.5);
    EXPECT_TRUE(ref);
    // That makes 2.7 seconds in all, past the two-second life.
    driver.StepSeconds(1.2);
    EXPECT_FALSE(ref);
}

TEST_F(LeaderboardTest, PictureShowsRowsAndThePlayersGreenRow) {
    GD_Player::Instance().CurrentWave = 200;
    Leaderboard* board = Open();
    driver.StepSeconds(0.5);  // the popup has faded in
    const int me = board->PlayerIndex();
    const engine::Vector2 mine = driver.CenterOf(RowAt(*board, me)->gameObject());
    // Row me - 1 is active because the list opens two entries above the player.
    const engine::Vector2 above = driver.CenterOf(RowAt(*board, me - 1)->gameObject());
    auto target = Render();
    ASSERT_TRUE(target);
    // A point 34 above the centre is still on the row, while one 43 below it is already in the
    // gap, so changing the row height or spacing affects both probes.
    auto at = [&](engine::Vector2 p, float dx) {
        return target->ReadPixel(static_cast<int>(p.x + dx), static_cast<int>(p.y + 34));
    };
    // Right of the rank, above the texts' middle: the row's own colour.
    EXPECT_TRUE(Near(at(mine, -350), LeaderboardRow::kFocusBackground));
    EXPECT_TRUE(Near(at(above, -350), LeaderboardRow::kBackground));
    // The gap under each row shows the list's backing.
    EXPECT_TRUE(Near(target->ReadPixel(static_cast<int>(mine.x), static_cast<int>(mine.y - 43)),
                     {0.1f, 0.12f, 0.18f}));
    const auto png = std::filesystem::temp_directory_path() / "ramparion_leaderboard.png";
    EXPECT_TRUE(target->SavePng(png.string()));
}

}  // namespace
}  // namespace ramparion
