// A battle frame with the HUD's HP bars: every bar follows a moving unit on screen and takes a
// damage message, then the frame runs (components, layout). With 0 bars for comparison.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/StatsModule.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/ui/CanvasSystem.h"
#include "framework/DmgTaken.h"
#include "framework/SingletonObserver.h"
#include "framework/SingletonRegistry.h"
#include "screens/battlefield/BattlefieldView.h"
#include "screens/home/BattleHud.h"
#include "screens/home/HPBarManager.h"

namespace {

using namespace ramparion;

// A unit with neither an attack nor a movement module. The benchmark moves it through its
// transform, so the frame carries no combat or walking logic of its own.
class Walker : public BaseCharacterController {
  public:
    BaseAttackModule* AttackModule() const override { return nullptr; }
    ramparion::MovementModule* MovementModule() const override { return nullptr; }
};

void BM_BattleFrameWithHPBars(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    {
        // Lives in an inner block so that the application is destroyed before the singletons are
        // reset at the end of the function.
        engine::Application app;
        engine::GameObject::Create("[DatabaseConfigManager]")
            ->AddComponent<DatabaseConfigManager>()
            ->LoadTables(engine::AssetsDir() / "config");
        engine::CanvasSystem::Current().SetScreenSize(1920, 1080);
        engine::GameObject::Create("Battlefield")
            ->AddComponent<BattlefieldView>()
            ->ShowView(BattlefieldView::View::Battle, true);
        BattleHud::BuildHud(nullptr);
        // front() needs a non-empty result, so this lookup has to come after BuildHud.
        auto* bars = app.world().FindAll<HPBarManager>().front();
        bars->Init();
        std::vector<engine::GameObject*> units;
        for (int i = 0; i < count; ++i) {
            auto* go = engine::GameObject::Create("Monster");
            // Eight units to a row, rows two apart; i / 8 is an integer division. Unit 10 has
            // column 2 and row 1, so it stands at x = 11, z = 40.
            go->transform().SetPosition({9.0f + (i % 8), 0, 38.0f + i / 8 * 2.0f});
            auto* unit = go->AddComponent<Walker>();
            unit->Init(1, Define::CharacterType::Monster, Define::Elemental::None);
            bars->AddObject(go, 1000, Define::CharacterType::Monster);
            units.push_back(go);
        }
        // Untimed frame, so the first pass over the new units and bars is not measured.
        app.Step();
        SingletonObserver<DmgTaken>& hits = SingletonObserver<DmgTaken>::Instance();
        float hp = 1000;
        for (auto _ : state) {
            // Falls by 1 each frame and returns to 1000 after 9, so every message carries a
            // changed value and none reports zero HP.
            hp = hp < 10 ? 1000 : hp - 1;
            for (engine::GameObject* go : units) {
                go->transform().Translate({0, 0, -0.01f});
                // Messages name their unit by a hash of the game object, the same object that was
                // given to AddObject above.
                hits.Notify(DmgTaken(HPBarManager::HashOf(*go), -1, hp));
            }
            app.Step();
        }
        state.counters["bars"] = static_cast<double>(bars->Count());
    }
    SingletonRegistry::ResetAllForTest();
    DatabaseConfigManager::ResetForTest();
}
// With Arg 0 the unit list is empty, so no unit moves and no message is sent; the difference
// between the two results is the cost of the 50 bars.
BENCHMARK(BM_BattleFrameWithHPBars)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
