/*
 * Shows a long list with row objects only for the data near the viewport. ReloadData asks the
 * source for the count and sizes and turns them into running offsets, measured downward from the
 * content's top. RefreshActiveCells searches those offsets for the visible range, pools rows that
 * left it and asks the source for the missing ones, which can draw on the pool through
 * GetCellView. LateUpdate repeats that when the scroll position or view height has changed.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/IRecyclingListDataSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingCell.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void RecyclingList::Awake() {
    RectTransform::Of(gameObject());
}

ScrollRect* RecyclingList::scrollRect() const {
    return GetComponent<ScrollRect>();
}

void RecyclingList::SetDataSource(IRecyclingListDataSource* source) {
    source_ = source;
    auto* obj = dynamic_cast<Object*>(source);
    sourceGuard_ = obj ? Ref<Object>(obj) : Ref<Object>();
    ReloadData();
}

IRecyclingListDataSource* RecyclingList::dataSource() const {
    if (!source_) return nullptr;
    if (dynamic_cast<Object*>(source_) && !sourceGuard_) return nullptr;
    return source_;
}

// Pooled references whose cell is gone are dropped on the way. A new cell is stamped with the
// identifier so that Recycle files it under the same key; a missing builder, object or
// RecyclingCell throws.
RecyclingCell* RecyclingList::GetCellView(const std::string& identifier,
                                          const std::function<GameObject*()>& make) {
    auto& pool = pool_[identifier];
    while (!pool.empty()) {
        RecyclingCell* cell = pool.back().get();
        pool.pop_back();
        if (cell) return cell;
    }
    GameObject* go = make ? make() : nullptr;
    RecyclingCell* cell = go ? go->GetComponent<RecyclingCell>() : nullptr;
    if (!cell) throw std::invalid_argument("Recycling list cell builder gave no RecyclingCell");
    cell->identifier_ = identifier;
    return cell;
}

// An index outside the list is clamped to the first or last row; an empty list gives the top
// padding.
float RecyclingList::CellOffset(int dataIndex) const {
    if (offsets_.empty()) return padTop_;
    return offsets_.at(static_cast<size_t>(std::clamp(dataIndex, 0, numberOfCells() - 1)));
}

// No spacing follows the last row: padding 10 and 10, two rows of 50 and spacing 5 give offsets 10
// and 65 and a height of 125.
float RecyclingList::contentHeight() const {
    if (sizes_.empty()) return padTop_ + padBottom_;
    return offsets_.back() + sizes_.back() + padBottom_;
}

void RecyclingList::SizeContent() {
    ScrollRect* sr = scrollRect();
    RectTransform* content = sr ? sr->content() : nullptr;
    if (!content) return;
    // Anchored across the parent's top edge with the pivot on top, the content takes the parent's
    // width and grows downward.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, contentHeight()});
}

void RecyclingList::ReloadData() {
    // Pooling every live row first leaves none active, so the refresh at the end asks the source
    // to fill each visible row again.
    for (auto& [index, ref] : std::map<int, Ref<RecyclingCell>>(active_))
        if (RecyclingCell* c = ref.get()) Recycle(c);
    active_.clear();
    sizes_.clear();
    offsets_.clear();
    IRecyclingListDataSource* src = dataSource();
    int n = src ? src->GetNumberOfCells(*this) : 0;
    float y = padTop_;
    for (int i = 0; i < n; ++i) {
        // The binary searches need offsets in ascending order, so a negative size counts as zero
        // rather than pulling later rows up.
        float s = std::max(0.0f, src->GetCellViewSize(*this, i));
        offsets_.push_back(y);
        sizes_.push_back(s);
        y += s + spacing_;
    }
    SizeContent();
    // If the refresh returns early, for example with no content set, this value makes LateUpdate
    // try again.
    lastTop_ = -1e30f;
    RefreshActiveCells();
}

// How far the content's top is above the viewport's, converted from world to content units: tops
// at 300 and 200 under a scale of 2 give 50.
float RecyclingList::ScrollTop() const {
    ScrollRect* sr = scrollRect();
    RectTransform* content = sr ? sr->content() : nullptr;
    if (!content) return 0;
    float scale = content->gameObject()->parent()
                      ? content->gameObject()->parent()->transform().lossyScale().y
                      : 1.0f;
    if (scale == 0) scale = 1;
    return (content->WorldRect().yMax() - sr->viewport()->WorldRect().yMax()) / scale;
}

float RecyclingList::ViewHeight() const {
    ScrollRect* sr = scrollRect();
    return sr ? sr->viewport()->rect().height : 0;
}

// Leaves active_ alone; the caller removes the entry.
void RecyclingList::Recycle(RecyclingCell* cell) {
    cell->dataIndex_ = -1;
    cell->gameObject()->SetActive(false);
    pool_[cell->identifier_].emplace_back(cell);
}

void RecyclingList::RefreshActiveCells() {
    if (refreshing_) return;
    IRecyclingListDataSource* src = dataSource();
    ScrollRect* sr = scrollRect();
    RectTransform* content = sr ? sr->content() : nullptr;
    if (!src || !content) return;
    // Stops a nested call, such as one from the source while it fills a cell, from changing
    // active_ during the loops below.
    refreshing_ = true;
    float top = ScrollTop();
    float view = ViewHeight();
    lastTop_ = top;
    lastView_ = view;
    float from = top - lookAhead_, to = top + view + lookAhead_;
    int n = numberOfCells();
    // First row whose bottom is below `from`, last row whose top is above `to`.
    int first = static_cast<int>(std::upper_bound(offsets_.begin(), offsets_.end(), from) -
                                 offsets_.begin()) -
                1;
    // The search gives -1 when `from` is above every row. It can also land on a row that already
    // ended: with offsets 0 and 60, sizes 50 and `from` 55 it finds row 0, and the loop moves on
    // to row 1.
    first = std::max(first, 0);
    while (first < n && offsets_[first] + sizes_[first] <= from) ++first;
    int last = static_cast<int>(std::lower_bound(offsets_.begin(), offsets_.end(), to) -
                                offsets_.begin()) -
               1;
    // An empty list ends with `last` at -1, so nothing is requested.
    last = std::min(last, n - 1);

    // Runs before any cell is requested, so rows leaving the range can be reused in the same pass.
    for (auto it = active_.begin(); it != active_.end();) {
        RecyclingCell* c = it->second.get();
        if (!c || it->first < first || it->first > last) {
            if (c) Recycle(c);
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    int cellIndex = 0;
    // cellIndex is the place within the visible range and also advances over rows that are already
    // live.
    for (int i = first; i <= last; ++i, ++cellIndex) {
        if (active_.count(i)) continue;
        RecyclingCell* cell = src->GetCellView(*this, i, cellIndex);
        // A row the source declines stays out of active_, so the next refresh asks for it again.
        if (!cell) continue;
        cell->dataIndex_ = i;
        GameObject* go = cell->gameObject();
        if (go->parent() != content->gameObject()) go->SetParent(content->gameObject(), false);
        go->SetActive(true);
        auto* rt = RectTransform::Of(go);
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetSizeDelta({0, sizes_[static_cast<size_t>(i)]});
        // Offsets grow downward while y grows upward, hence the minus.
        rt->SetAnchoredPosition({0, -offsets_[static_cast<size_t>(i)]});
        active_[i] = Ref<RecyclingCell>(cell);
    }
    refreshing_ = false;
}

void RecyclingList::JumpToDataIndex(int dataIndex) {
    ScrollRect* sr = scrollRect();
    RectTransform* content = sr ? sr->content() : nullptr;
    if (!content || numberOfCells() == 0) return;
    // With content 1000 high and a view of 300, a row at 900 scrolls only to 700; a list shorter
    // than the view stays at 0.
    float maxTop = std::max(0.0f, contentHeight() - ViewHeight());
    float target = std::clamp(CellOffset(dataIndex), 0.0f, maxTop);
    float delta = target - ScrollTop();
    content->SetAnchoredPosition(content->anchoredPosition() + Vector2{0, delta});
    sr->StopMovement();
    RefreshActiveCells();
}

std::vector<RecyclingCell*> RecyclingList::ActiveCells() const {
    std::vector<RecyclingCell*> out;
    for (auto& [i, ref] : active_)
        if (RecyclingCell* c = ref.get()) out.push_back(c);
    return out;
}

int RecyclingList::pooledCellCount() const {
    int n = 0;
    for (auto& [id, cells] : pool_)
        for (auto& c : cells)
            if (c) ++n;
    return n;
}

void RecyclingList::LateUpdate() {
    if (std::fabs(ScrollTop() - lastTop_) > 0.01f || std::fabs(ViewHeight() - lastView_) > 0.01f)
        RefreshActiveCells();
}

}  // namespace engine
