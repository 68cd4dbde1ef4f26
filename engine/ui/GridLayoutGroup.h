#pragma once
// Places children in cells of one size, row by row from the upper left, with a fixed or a
// fitting number of columns.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { SetLayoutValue(*this, cellSize_, s); }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { SetLayoutValue(*this, spacing_, s); }
    void SetConstraint(Constraint c, int count = 2) {
        SetLayoutValue(*this, constraint_, c);
        SetLayoutValue(*this, constraintCount_, count < 1 ? 1 : count);
    }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

  private:
    int ColumnsFitting() const;
    void SetCells(int axis);
    Vector2 cellSize_{100, 100};
    Vector2 spacing_{0, 0};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
