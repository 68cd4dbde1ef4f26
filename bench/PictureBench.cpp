// The cost of the game's pictures: a 1920 x 1080 battle frame drawn by the software renderer with
// every unit as its picture against the same frame with the plain shapes and initials (Arg 0),
// and the first use of the whole picture table (every entry drawn from the font once).
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/GameAccessVariable.h"
#include "battle/controllers/CastlePrefabs.h"
#include "battle/monsters/MonsterPrefabs.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/assets/PictureBook.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "screens/battlefield/BattlefieldView.h"

namespace {

using namespace ramparion;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kMonsters = 40;

void BM_BattleFrameDrawn(benchmark::State& state) {
    const bool pictures = state.range(0) != 0;
    {
        engine::Application app;
        auto* config = engine::GameObject::Create("[DatabaseConfigManager]")
                           ->AddComponent<DatabaseConfigManager>();
        config->LoadTables(engine::AssetsDir() / "config");
        app.Service<engine::RenderPipeline>().SetScreenSize(kWidth, kHeight);
        engine::GameObject::Create("Battlefield")
            ->AddComponent<BattlefieldView>()
            ->ShowView(BattlefieldView::View::Battle, true);
        CastlePrefabs::BuildCastle(1, nullptr)
            ->transform()
            .SetPosition(CastlePrefabs::kCastlePosition);
        const int kinds = static_cast<int>(config->MonsterSO.Rows().size()) - 1;  // not the wall
        for (int i = 0; i < kMonsters; ++i) {
            engine::GameObject* m = MonsterPrefabs::BuildMonster(1 + i % kinds, nullptr);
            m->transform().SetPosition(
                {9.0f + static_cast<float>(i % 8), 0, 36.0f + static_cast<float>(i / 8) * 3.5f});
        }
        if (!pictures)
            for (engine::ShapeRenderer* s : app.world().FindAll<engine::ShapeRenderer>())
                s->SetPicture("", 0);
        auto target = engine::SdlRenderer::CreateOffscreen(kWidth, kHeight);
        app.Step();
        // The first frame draws the pictures; the frames measured use what it kept.
        app.Service<engine::RenderPipeline>().Render(*target);
        for (auto _ : state) app.Service<engine::RenderPipeline>().Render(*target);
        state.counters["glyph_runs"] =
            static_cast<double>(app.Service<engine::PictureBook>().glyphRenders());
    }
    DatabaseConfigManager::ResetForTest();
    GameAccessVariable::ResetForTest();
}
BENCHMARK(BM_BattleFrameDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WholePictureTableFirstUse(benchmark::State& state) {
    size_t entries = 0;
    for (auto _ : state) {
        engine::PictureBook book(engine::AssetsDir() / engine::PictureBook::kTableFile,
                                 engine::PictureBook::kFontFile);
        for (const engine::PictureEntry& entry : book.entries())
            benchmark::DoNotOptimize(book.Render(entry));
        entries = book.entries().size();
    }
    state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_WholePictureTableFirstUse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
