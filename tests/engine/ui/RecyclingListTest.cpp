/*
 * Checks that a list of 600 rows keeps cells just for the rows in or near the viewport and reuses
 * them while scrolling. Rows plays the data source: it reports count and size, and it labels a
 * cell each time the list asks for one. The tests move the list by jumping, dragging or reloading,
 * then compare the data indices of the active cells with the range worked out from offsets.
 */
#include "engine/ui/RecyclingList.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UiScene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IRecyclingListDataSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingCell.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

class Row : public engine::RecyclingCell {
  public:
    std::string shown;
};

// 600 rows of 30 px in a 300 px viewport.
class Rows : public engine::IRecyclingListDataSource {
  public:
    int count = 600;
    // Counts rows made from scratch; a reused row leaves it unchanged, which is how the tests
    // observe pooling.
    int built = 0;
    int GetNumberOfCells(engine::RecyclingList&) override { return count; }
    float GetCellViewSize(engine::RecyclingList&, int) override { return 30; }
    engine::RecyclingCell* GetCellView(engine::RecyclingList& list, int dataIndex, int) override {
        // The function passed here runs when the list has no spare "row" cell to hand back.
        auto* cell = list.GetCellView("row", [this] {
            ++built;
            auto* go = engine::GameObject::Create("Row");
            go->AddComponent<Row>();
            return go;
        });
        // Done outside the creating function, because a reused row still carries the text of its
        // former index. The cast holds since each "row" cell is created with a Row component.
        static_cast<Row*>(cell)->shown = "entry " + std::to_string(dataIndex);
        return cell;
    }
};

class RecyclingListTest : public ::testing::Test {
  protected:
    engine::Application app;
    Rows rows;
    engine::Canvas* canvas = uitest::MakeCanvas("Canvas");
    engine::RectTransform* view = uitest::MakeNode("List", canvas, 0, 0, 400, 300);
    engine::ScrollRect* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    // Must stay the last member: Make uses view, scroll and rows, which have to be initialised
    // first.
    engine::RecyclingList* list = Make();

    engine::RecyclingList* Make() {
        view->gameObject()->AddComponent<engine::Image>();  // what the finger lands on
        scroll->SetContent(
            engine::RectTransform::Of(engine::GameObject::Create("Content", view->gameObject())));
        auto* l = view->gameObject()->AddComponent<engine::RecyclingList>();
        l->SetLookAhead(40);
        // Set after the content and margin are in place; the tests expect rows right after this,
        // without a layout call or a step.
        l->SetDataSource(&rows);
        return l;
    }
    std::set<int> Shown() const {
        std::set<int> s;
        for (auto* c : list->ActiveCells()) s.insert(c->dataIndex());
        return s;
    }
    // Both ends are included.
    static std::set<int> Range(int a, int b) {
        std::set<int> s;
        for (int i = a; i <= b; ++i) s.insert(i);
        return s;
    }
};

TEST_F(RecyclingListTest, HoldsOnlyTheRowsInViewPlusTheMargin) {
    EXPECT_FLOAT_EQ(list->contentHeight(), 600 * 30);
    // 0..300 visible, 40 px margin below: rows 0..11.
    EXPECT_EQ(Shown(), Range(0, 11));
    list->JumpToDataIndex(300);
    // Rows 9000..9300 visible, margins 8960..9340.
    EXPECT_EQ(Shown(), Range(298, 311));
    EXPECT_LE(rows.built, 14 + 12);
    for (auto* c : list->ActiveCells()) {
        EXPECT_EQ(static_cast<Row*>(c)->shown, "entry " + std::to_string(c->dataIndex()));
        // Each row sits at its own offset from the content's top.
        float top = c->GetComponent<engine::RectTransform>()->WorldRect().yMax();
        EXPECT_NEAR(top, 300 - (30.0f * static_cast<float>(c->dataIndex()) - 9000), 1e-2f);
    }
}

TEST_F(RecyclingListTest, ScrollingFarAndBackReusesRows) {
    list->JumpToDataIndex(200);
    list->JumpToDataIndex(599);
    list->JumpToDataIndex(0);
    int afterFirstTrip = rows.built;
    for (int i = 0; i < 5; ++i) {
        list->JumpToDataIndex(400);
        list->JumpToDataIndex(10);
    }
    EXPECT_EQ(rows.built, afterFirstTrip) << "no new rows once the pool is warm";
    // A full window is 14 rows, so the limit allows two windows' worth of cells, active and spare
    // together.
    EXPECT_LE(static_cast<int>(list->ActiveCells().size()) + list->pooledCellCount(), 28);
}

TEST_F(RecyclingListTest, JumpIsClampedToTheEndOfTheList) {
    // Row 599 starts at 17970, but the content can scroll no further than 18000 - 300 = 17700. The
    // margin reaches back to 17660, which falls inside row 588.
    list->JumpToDataIndex(599);
    // The last row's bottom meets the viewport's bottom: rows 590..599 visible, 588.. kept.
    EXPECT_EQ(Shown(), Range(588, 599));
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(RecyclingListTest, DraggingTheViewBringsInNewRows) {
    auto& ev = engine::EventSystem::Current();
    ev.PointerDown({100, 50});
    app.Step();
    ev.PointerMove({100, 200});
    // The pointer travels 300 px up in total, which brings offsets 300..600 into view. With the
    // margin that is about rows 8..21, so 20 must be present and 0 gone.
    ev.PointerMove({100, 350});
    app.Step();
    ev.PointerUp({100, 350});
    // Ends any glide left over from the release, so the following step does not carry the list
    // further.
    scroll->StopMovement();
    app.Step();
    EXPECT_TRUE(Shown().count(20));
    EXPECT_FALSE(Shown().count(0));
}

TEST_F(RecyclingListTest, ReloadPicksUpANewCountAndSpacing) {
    rows.count = 3;
    list->SetSpacing(10);
    list->ReloadData();
    EXPECT_EQ(Shown(), Range(0, 2));
    // Two rows and two gaps lie above index 2, 2 x (30 + 10) = 80; the total height has no gap
    // after the last row, 3 x 30 + 2 x 10 = 110.
    EXPECT_FLOAT_EQ(list->CellOffset(2), 80);
    EXPECT_FLOAT_EQ(list->contentHeight(), 110);
}

}  // namespace
