/*
 * Computes the size a grid asks for and places its children in equal cells. Widths must be settled
 * before heights are computed, because a flexible grid derives its rows from the columns that fit
 * the current rectangle.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Rounds up for a >= 0 and b >= 1: 7 children in rows of 3 need 3 rows, none need 0.
int CeilDiv(int a, int b) {
    return (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    int n = static_cast<int>(RectChildren().size());
    int minCols = 1, prefCols = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minCols = prefCols = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minCols = prefCols = n > 0 ? CeilDiv(n, constraintCount_) : 1;
    } else {
        // Prefers a roughly square grid: 7 children give 3 columns, while the minimum stays at 1.
        prefCols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    }
    auto width = [&](int cols) {
        // Counts a gap per column and takes the last one off: 3 columns of 100 with spacing 10 and
        // no padding give 320.
        return PaddingAlong(0) + (cellSize_.x + spacing_.x) * static_cast<float>(cols) - spacing_.x;
    };
    SetTotals(0, width(minCols), width(prefCols), -1);
}

int GridLayoutGroup::ColumnsFitting() const {
    float width = rectTransform()->rect().width;
    // The added spacing makes up for the last column having no gap: a width of 320 fits 3 such
    // columns, 310 only 2. The 0.001 keeps rounding from losing a column that fits exactly.
    return std::max(1, static_cast<int>(std::floor((width - PaddingAlong(0) + spacing_.x + 0.001f) /
                                                   (cellSize_.x + spacing_.x))));
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(RectChildren().size());
    int rows;
    if (constraint_ == Constraint::FixedColumnCount)
        rows = CeilDiv(n, constraintCount_);
    else if (constraint_ == Constraint::FixedRowCount)
        rows = constraintCount_;
    else
        rows = CeilDiv(n, ColumnsFitting());
    float h = PaddingAlong(1) + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    SetTotals(1, h, h, -1);
}

void GridLayoutGroup::SetCells(int axis) {
    auto children = RectChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int cols;
    if (constraint_ == Constraint::FixedColumnCount)
        cols = constraintCount_;
    else if (constraint_ == Constraint::FixedRowCount)
        cols = CeilDiv(n, constraintCount_);
    else
        cols = ColumnsFitting();
    // Alignment then works on the columns really used: 2 children where 5 would fit are aligned as
    // a block of 2.
    cols = std::min(cols, n);
    int rows = CeilDiv(n, cols);
    Vector2 required{
        static_cast<float>(cols) * cellSize_.x + static_cast<float>(cols - 1) * spacing_.x,
        static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // Fills row by row: with 3 columns, child 5 goes to column 2, row 1.
        int col = i % cols, row = i / cols;
        if (axis == 0)
            SetChildAlongAxis(children[i], 0,
                              start.x + (cellSize_.x + spacing_.x) * static_cast<float>(col),
                              cellSize_.x);
        else
            SetChildAlongAxis(children[i], 1,
                              start.y + (cellSize_.y + spacing_.y) * static_cast<float>(row),
                              cellSize_.y);
    }
}

}  // namespace engine
