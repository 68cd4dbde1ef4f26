// The UI's per-frame costs: the layout pass and a pointer ray cast over a screen of 500 buttons,
// and a frame of a 600-row recycling list being scrolled.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/IRecyclingListDataSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingCell.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

// Builds a canvas with one stretched grid of buttons, each an image with a text label as its
// child. No layout pass is run here, so callers that need final positions must call UpdateLayout
// themselves. The Application has to exist before the call, as it does in each benchmark below.
engine::Canvas* ButtonGrid(int count) {
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    auto* grid = engine::GameObject::Create("Grid", canvas->gameObject());
    engine::RectTransform::Of(grid)->Stretch();
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({70, 40});
    layout->SetSpacing({4, 4});
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("Btn" + std::to_string(i), grid);
        go->AddComponent<engine::Image>();
        go->AddComponent<engine::Button>();
        auto* label = engine::GameObject::Create("Label", go)->AddComponent<engine::Text>();
        label->SetText("Button " + std::to_string(i));
        // Takes the label out of ray casts, so a pointer over the text is answered by the button's
        // image beneath it.
        label->SetRaycastTarget(false);
    }
    return canvas;
}

// One label changes each pass, so the whole canvas is laid out again.
void BM_LayoutPass500Buttons(benchmark::State& state) {
    engine::Application app;
    engine::Canvas* canvas = ButtonGrid(500);
    auto* label = canvas->gameObject()->GetComponentInChildren<engine::Text>();
    auto& cs = engine::CanvasSystem::Current();
    int i = 0;
    for (auto _ : state) {
        // Odd passes write "Button" and even ones "Button 0", so no two passes in a row set the
        // same text. Setting an equal text could leave nothing to lay out.
        label->SetText(++i % 2 ? "Button" : "Button 0");
        cs.UpdateLayout();
    }
}
BENCHMARK(BM_LayoutPass500Buttons)->Unit(benchmark::kMicrosecond);

// Nothing changes: what every frame pays for a canvas that stays as it is.
void BM_LayoutPassUntouched500Buttons(benchmark::State& state) {
    engine::Application app;
    ButtonGrid(500);
    auto& cs = engine::CanvasSystem::Current();
    // Settles the new canvas first; without this the first timed pass would pay for the full
    // layout.
    cs.UpdateLayout();
    for (auto _ : state) cs.UpdateLayout();
}
BENCHMARK(BM_LayoutPassUntouched500Buttons)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll500Buttons(benchmark::State& state) {
    engine::Application app;
    ButtonGrid(500);
    // The buttons get their places in the layout pass, so it must come before the first ray.
    engine::CanvasSystem::Current().UpdateLayout();
    auto& events = engine::EventSystem::Current();
    float x = 0;
    for (auto _ : state) {
        // Sweeps along the line y = 500 in steps of 37: 37, 74 and so on to 1924, then back to 0.
        // The rays thus meet different buttons and the gaps between them.
        x = x > 1900 ? 0 : x + 37;
        benchmark::DoNotOptimize(events.RaycastAll({x, 500}));
    }
}
BENCHMARK(BM_RaycastAll500Buttons)->Unit(benchmark::kMicrosecond);

// Describes 600 rows, each 60 high, 36,000 in all. In the 900-high view below about 15 rows show
// at a time, so the list has far more rows than it needs cells.
class Rows : public engine::IRecyclingListDataSource {
  public:
    int GetNumberOfCells(engine::RecyclingList&) override { return 600; }
    float GetCellViewSize(engine::RecyclingList&, int) override { return 60; }
    engine::RecyclingCell* GetCellView(engine::RecyclingList& list, int index, int) override {
        // The callback only builds the parts of a row. Whatever depends on the index is left out
        // of it, since a cell can be used again for another row.
        auto* cell = list.GetCellView("row", [] {
            auto* go = engine::GameObject::Create("Row");
            go->AddComponent<engine::RecyclingCell>();
            go->AddComponent<engine::Image>();
            engine::GameObject::Create("Name", go)->AddComponent<engine::Text>();
            return go;
        });
        // Set on every call, because a reused cell still shows the name of its former row. The
        // lookup relies on the child being called "Name", as the callback above creates it.
        cell->gameObject()->FindChild("Name")->GetComponent<engine::Text>()->SetText(
            "Player " + std::to_string(index));
        return cell;
    }
};

void BM_RecyclingListScrollFrame(benchmark::State& state) {
    engine::Application app;
    Rows rows;
    auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    auto* view = engine::GameObject::Create("List", canvas->gameObject());
    engine::RectTransform::Of(view)->SetSizeDelta({600, 900});
    view->AddComponent<engine::Image>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(engine::RectTransform::Of(engine::GameObject::Create("Content", view)));
    auto* list = view->AddComponent<engine::RecyclingList>();
    list->SetDataSource(&rows);
    float v = 1;
    for (auto _ : state) {
        // From 1 down to 0 takes about 500 frames. The scrolling range is 36,000 - 900 = 35,100,
        // so a step of 0.002 moves some 70 units, more than one row, and cells are recycled in
        // nearly every frame. At the end it jumps back to 1.
        v = v <= 0 ? 1 : v - 0.002f;
        scroll->SetVerticalNormalizedPosition(v);
        app.Step();
    }
}
BENCHMARK(BM_RecyclingListScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
