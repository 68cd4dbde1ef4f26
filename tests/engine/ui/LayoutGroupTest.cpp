/*
 * Checks where layout groups put their children and how large a content fitter makes its node, by
 * comparing computed rectangles with hand-worked numbers. The tests build a small node tree, add a
 * group or fitter, run a layout pass through CanvasSystem, and then read the rectangles. Most work
 * on the fixture's 200 x 300 box at the origin, whose y axis points up, so the first row of a
 * column has the largest y. Sizes and settings must be in place before the pass, because the
 * expectations describe its result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiScene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::Rect;
using engine::TextAnchor;

class LayoutGroupTest : public ::testing::Test {
  protected:
    // Members initialise in declaration order, so the Application exists before any node is made,
    // and canvas is ready when box takes it as its parent.
    engine::Application app;
    engine::Canvas* canvas = uitest::MakeCanvas("Canvas");
    engine::RectTransform* box = uitest::MakeNode("Box", canvas, 0, 0, 200, 300);

    engine::RectTransform* Child(const char* name, float w, float h) {
        return uitest::MakeNode(name, box, 0, 0, w, h);
    }
    // Runs the pass that applies groups and fitters; call it after the tree is built and again
    // after a change whose effect is to be read.
    void Layout() { engine::CanvasSystem::Current().UpdateLayout(); }
};

// Compares each component by itself, so a failure shows which edge or size is off; the tolerance
// absorbs float rounding from divided space.
void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
    EXPECT_NEAR(got.width, want.width, 1e-3f);
    EXPECT_NEAR(got.height, want.height, 1e-3f);
}

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenFromTheTop) {
    struct Case {
        const char* name;
        TextAnchor alignment;
        bool expand;
        Rect first, second;
    };
    // The padded area spans x 10..190 and y 10..290. Packed from the top, A sits at 290 - 30 = 260
    // and B at 260 - 5 - 20 = 235. Centring adds half the spare width, (180 - 100) / 2 = 40 for A
    // and 50 for B. Lower right starts from the bottom instead: B at 10, then A at 10 + 20 + 5 =
    // 35.
    const Case cases[] = {
        {"packed, upper left", TextAnchor::UpperLeft, false, {10, 260, 100, 30}, {10, 235, 80, 20}},
        {"packed, upper centre",
         TextAnchor::UpperCenter,
         false,
         {50, 260, 100, 30},
         {60, 235, 80, 20}},
        {"packed, lower right",
         TextAnchor::LowerRight,
         false,
         {90, 35, 100, 30},
         {110, 10, 80, 20}},
        // Forced expansion shares the free height out as cells; each child sits at its cell's top.
        {"expanded", TextAnchor::UpperLeft, true, {10, 260, 100, 30}, {10, 122.5f, 80, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own Application, made before the canvas, so nodes from an earlier
        // case take no part in the layout.
        engine::Application local;
        auto* canvas2 = uitest::MakeCanvas("Canvas");
        auto* root = uitest::MakeNode("Box", canvas2, 0, 0, 200, 300);
        auto* group = root->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
        group->SetPadding({10, 10, 10, 10});
        group->SetSpacing(5);
        group->SetChildAlignment(c.alignment);
        // Only height expansion varies. The free height is 280 - 30 - 20 - 5 = 225, or 112.5 for
        // each cell. A's cell is 142.5 high, so B's cell starts at 290 - 142.5 - 5 = 142.5 and B's
        // lower edge lies at 122.5.
        group->SetChildForceExpand(false, c.expand);
        auto* a = uitest::MakeNode("A", root, 0, 0, 100, 30);
        auto* b = uitest::MakeNode("B", root, 0, 0, 80, 20);
        engine::CanvasSystem::Current().UpdateLayout();
        ExpectRect(a->WorldRect(), c.first);
        ExpectRect(b->WorldRect(), c.second);
    }
}

TEST_F(LayoutGroupTest, HorizontalGroupSplitsFreeWidthByFlexibleWeight) {
    auto* group = box->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    // With size control on, the group sets the children's sizes from their LayoutElement values,
    // which is why A and B can start at 0 x 0.
    group->SetChildControlSize(true, true);
    group->SetChildForceExpand(false, false);
    group->SetSpacing(20);
    auto* a = Child("A", 0, 0);
    auto* b = Child("B", 0, 0);
    auto* hidden = Child("Hidden", 0, 0);
    // An inactive child must take neither width nor spacing; a second 20 px gap would leave 100 px
    // free instead of 120.
    hidden->gameObject()->SetActive(false);
    auto* ignored = Child("Ignored", 33, 33);
    // The ignored child stays out of the sums and keeps the rectangle it was made with, even
    // though it overlaps A.
    ignored->gameObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    auto* la = a->gameObject()->AddComponent<engine::LayoutElement>();
    la->SetPreferredWidth(30);
    la->SetFlexibleWidth(1);
    la->SetPreferredHeight(300);
    auto* lb = b->gameObject()->AddComponent<engine::LayoutElement>();
    lb->SetPreferredWidth(30);
    lb->SetFlexibleWidth(2);
    lb->SetPreferredHeight(50);
    Layout();
    // 200 - 20 spacing - 60 preferred = 120 free: 40 and 80.
    ExpectRect(a->WorldRect(), {0, 0, 70, 300});
    // B starts after A and one gap, 70 + 20 = 90, and takes 30 + 80 = 110. Its 50 px height hangs
    // from the top of the box, so y is 300 - 50 = 250.
    ExpectRect(b->WorldRect(), {90, 250, 110, 50});
    ExpectRect(ignored->WorldRect(), {0, 0, 33, 33});
}

TEST_F(LayoutGroupTest, GridFillsRowsWithFixedColumns) {
    auto* grid = box->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({50, 40});
    grid->SetSpacing({10, 5});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 2);
    std::vector<engine::RectTransform*> cells;
    // The children start at 1 x 1 to show that the grid's cell size replaces their own.
    for (const char* n : {"0", "1", "2", "3", "4"}) cells.push_back(Child(n, 1, 1));
    Layout();
    ExpectRect(cells[0]->WorldRect(), {0, 260, 50, 40});
    ExpectRect(cells[1]->WorldRect(), {60, 260, 50, 40});
    // The third child opens the second row: one cell and one gap further down, 260 - 40 - 5 = 215.
    ExpectRect(cells[2]->WorldRect(), {0, 215, 50, 40});
    ExpectRect(cells[4]->WorldRect(), {0, 170, 50, 40});
    // Five children in two columns need three rows, the last one half filled, with two gaps
    // between them.
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 3 * 40 + 2 * 5);
}

TEST_F(LayoutGroupTest, FlexibleGridFitsAsManyColumnsAsTheWidthAllows) {
    auto* grid = box->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({60, 60});
    std::vector<engine::RectTransform*> cells;
    for (const char* n : {"0", "1", "2", "3"}) cells.push_back(Child(n, 1, 1));
    Layout();
    // Three 60 px columns fit into 200 px and a fourth would need 240, so index 2 ends the first
    // row and index 3 starts the next.
    ExpectRect(cells[2]->WorldRect(), {120, 240, 60, 60});
    ExpectRect(cells[3]->WorldRect(), {0, 180, 60, 60});
}

TEST_F(LayoutGroupTest, FitterSizesAColumnToItsRows) {
    auto* group = box->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The last two values are the vertical padding, which the height sum below adds at both ends.
    group->SetPadding({0, 0, 4, 6});
    group->SetSpacing(2);
    group->SetChildForceExpand(false, false);
    box->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    Child("A", 50, 30);
    Child("B", 50, 20);
    Layout();
    EXPECT_FLOAT_EQ(box->rect().height, 4 + 30 + 2 + 20 + 6);
    // Rows keep their place from the top as the box shrinks.
    EXPECT_FLOAT_EQ(box->WorldRect().yMax(), 62);
}

TEST_F(LayoutGroupTest, FitterWrapsTextToTheWidthItGets) {
    auto* label = uitest::MakeNode<engine::Text>("Label", canvas, 0, 0, 100, 10);
    label->SetFontSize(10);  // 5 px a character, 12 px a line
    label->SetText("aaaa bbbb cccc");
    label->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    Layout();
    EXPECT_FLOAT_EQ(label->rectTransform()->rect().height, 12);
    // Nine characters, "aaaa bbbb", fill exactly 45 px, so the space after them must not count
    // against the width. The remaining word makes a second line, giving 2 x 12 = 24.
    label->rectTransform()->SetSizeDelta({45, 10});
    Layout();
    EXPECT_FLOAT_EQ(label->rectTransform()->rect().height, 24);
}

TEST_F(LayoutGroupTest, NestedGroupsReportTheirContentUpwards) {
    auto* outer = box->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    outer->SetChildControlSize(true, true);
    outer->SetChildForceExpand(false, false);
    box->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* row = Child("Row", 0, 0);
    // The row takes the height of its tallest child, 70. The outer group hands that height to the
    // row, and the fitter on the box then reads it as the column's preferred height, so sizes have
    // to be gathered from the innermost group outwards.
    auto* inner = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    inner->SetChildForceExpand(false, false);
    uitest::MakeNode("Tall", row, 0, 0, 10, 70);
    uitest::MakeNode("Short", row, 0, 0, 10, 20);
    Layout();
    EXPECT_FLOAT_EQ(row->rect().height, 70);
    EXPECT_FLOAT_EQ(box->rect().height, 70);
}

}  // namespace
