#pragma once
// A vertical list of many rows that keeps only the rows in view (plus a margin) as objects, and
// reuses the ones that scroll out for the ones that scroll in. Sits on a ScrollRect.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class IRecyclingListDataSource;
class RecyclingCell;
class ScrollRect;

class RecyclingList final : public Component {
  public:
    void Awake() override;
    void LateUpdate() override;

    // The source must outlive the list or be a scene object (then a destroyed source reads as
    // none). Setting it reloads the data.
    void SetDataSource(IRecyclingListDataSource* source);
    IRecyclingListDataSource* dataSource() const;

    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }
    void SetPadding(float top, float bottom) {
        padTop_ = top;
        padBottom_ = bottom;
    }
    // Extra distance above and below the viewport in which rows are kept alive.
    float lookAhead() const { return lookAhead_; }
    void SetLookAhead(float px) { lookAhead_ = px < 0 ? 0 : px; }

    // A pooled row made with the same identifier, or a new one from `make` (which must give an
    // object with a RecyclingCell).
    RecyclingCell* GetCellView(const std::string& identifier,
                               const std::function<GameObject*()>& make);

    // Re-reads count and sizes and refills every visible row.
    void ReloadData();
    // Scrolls at once so the row's top sits at the viewport's top (clamped to the list).
    void JumpToDataIndex(int dataIndex);
    // Re-checks which rows are in view; scrolling calls it.
    void RefreshActiveCells();

    int numberOfCells() const { return static_cast<int>(sizes_.size()); }
    // Top of a row from the top of the content, spacing included.
    float CellOffset(int dataIndex) const;
    float contentHeight() const;
    std::vector<RecyclingCell*> ActiveCells() const;
    int pooledCellCount() const;
    ScrollRect* scrollRect() const;

  private:
    void Recycle(RecyclingCell* cell);
    float ScrollTop() const;
    float ViewHeight() const;
    void SizeContent();

    Ref<Object> sourceGuard_;
    IRecyclingListDataSource* source_ = nullptr;
    std::vector<float> sizes_;
    std::vector<float> offsets_;
    std::map<int, Ref<RecyclingCell>> active_;
    std::map<std::string, std::vector<Ref<RecyclingCell>>> pool_;
    float spacing_ = 0;
    float padTop_ = 0, padBottom_ = 0;
    float lookAhead_ = 40;
    float lastTop_ = -1e30f;
    float lastView_ = -1;
    bool refreshing_ = false;
};

}  // namespace engine
