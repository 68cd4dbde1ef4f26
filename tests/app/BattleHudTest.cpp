// The battle HUD in the game scene: the speed and auto buttons driving real battles, HP bars and
// status icons over real monsters, the boss bar through the home screen, and a picture of it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/BattlePlay.h"
#include "app/BattleRunner.h"
#include "app/ScratchSave.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/monsters/MonsterController.h"
#include "battle/skills/SkillHelper.h"
#include "battle/skills/TimedEffectAttributeBoost.h"
#include "battle/spawning/MonsterSpawner.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/FrontEnd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "screens/battlefield/BattlefieldView.h"
#include "screens/home/BattleAutoUI.h"
#include "screens/home/BattleHud.h"
#include "screens/home/BattleSpeedUI.h"
#include "screens/home/BossBarUI.h"
#include "screens/home/EffectOnSelfUIManager.h"
#include "screens/home/HPBarManager.h"
#include "state/GD_Inventory.h"
#include "state/GD_MonsterWave.h"

namespace ramparion::app {
namespace {

// Screen, layout and picture all use this size, so a screen point and a picture pixel are the same
// length.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr const char* kPanel = "Game/CanvasHomeUI/HomeUI(Clone)/CastleBottomWhenPlay";

// The HP bars and icon rows are looked up by this 32-bit form of the hash, so each lookup has to
// narrow the value the same way.
int32_t HashOf(const engine::GameObject* go) {
    return static_cast<int32_t>(go->GetHashCode());
}

// A new game in a save folder of its own, booted into the game scene at the reference size.
class BattleHudTest : public ::testing::Test {
  protected:
    BattleHudTest() {
        engine::CanvasSystem::Current().SetScreenSize(kWidth, kHeight);
        runner.Boot();
    }
    ~BattleHudTest() override { app.workers().WaitIdle(); }

    GameAccessVariable& access() { return GameAccessVariable::Instance(); }
    HPBarManager* bars() { return static_cast<HPBarManager*>(access().HPBarManager.get()); }
    EffectOnSelfUIManager* icons() {
        return static_cast<EffectOnSelfUIManager*>(access().EffectOnSelfUIManager.get());
    }
    MonsterSpawner* spawner() { return runner.gameManager().MonsterSpawner(); }
    BattlefieldView* view() { return app.world().FindAll<BattlefieldView>().front(); }
    // Keeps a monster alive through the defenders' fire while the test watches it.
    static void Harden(MonsterController* m) { m->StatsModule()->SetHP(1e9f); }
    // A tap through the real hit test once the node can take it (a popup may still be
    // showing), then the game button's one-click lock runs out.
    void Tap(const std::string& path) {
        // Stops waiting after 60 frames and taps anyway, so a node that still takes no taps is
        // left to the driver to deal with.
        for (int i = 0; i < 60 && !driver.CanTap(path); ++i) app.Step();
        driver.Tap(path);
        app.StepSeconds(0.12);
    }

    // Steps until `done` or `frames` have run; whether it came.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        // `done` is asked before each frame and once more after the last, so a condition that
        // already holds costs no frame. Before a battle begins only the application is stepped;
        // with a condition that is never true this simply runs the given frames.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            app.Step();
            if (battle) battle->Advance();
        }
        return done();
    }
    MonsterController* FirstMonster() {
        for (const auto& m : spawner()->AliveMonsters())
            if (m) return m.get();
        return nullptr;
    }
    // A monster walking down the lane in the camera's view, once the camera looks down it.
    MonsterController* MonsterInView() {
        // Stays null when no monster qualifies within 3600 frames, so callers check the result.
        // The first monster is fetched anew in each frame, as the one seen before may be gone.
        MonsterController* seen = nullptr;
        StepUntil(
            [&] {
                MonsterController* m = FirstMonster();
                if (!m || view()->moving()) return false;
                engine::Vector2 s;
                if (!engine::Camera::main()->TryWorldToScreen(m->transform().position(), s))
                    return false;
                // Its bar, 80 units above it, on screen too.
                if (s.x < 100 || s.x > kWidth - 100 || s.y < 100 || s.y > kHeight - 100)
                    return false;
                seen = m;
                return true;
            },
            60 * 60);
        return seen;
    }

    ScratchSave save;
    engine::Application app;
    BattleRunner runner{app};
    engine::UiTestDriver driver{app};
    // Declared last and so destroyed first, which matters when a failed ASSERT leaves a test
    // before its GiveUp: the battle goes while runner and application still exist.
    std::unique_ptr<BattlePlay> battle;
};

TEST_F(BattleHudTest, TheSpeedAndAutoButtonsAreTappedOnTheBattlePanel) {
    EXPECT_FALSE(driver.CanTap(std::string(kPanel) + "/BattleSpeedUI/BtnSpeed"));
    // A new player sees the auto button once they hold 10 auto-battle seconds.
    GD_Inventory::Instance().ChangeAutoOnlyInMemory(10, false);
    battle = runner.BeginNormalBattle(1);
    app.Step();
    Tap(std::string(kPanel) + "/BattleSpeedUI/BtnSpeed");
    EXPECT_FLOAT_EQ(app.time().timeScale(), 1.5f);
    Tap(std::string(kPanel) + "/BattleSpeedUI/BtnSpeed");
    EXPECT_FLOAT_EQ(app.time().timeScale(), 3) << "the harness's x3 time is unmetered";

    Tap(std::string(kPanel) + "/BattleAutoUI/BtnAuto");
    // The auto button opens a popup that stops time. Its start button switches auto on and brings
    // back the 3 chosen before, not 1; giving up resets it to 1.
    EXPECT_FLOAT_EQ(app.time().timeScale(), 0);
    Tap("PopupWrapper(Clone)/ContentWrap/PopupStartAuto(Clone)/PopupPanel/BtnStart");
    EXPECT_TRUE(access().BattleAutoUI->IsAuto());
    EXPECT_FLOAT_EQ(app.time().timeScale(), 3);
    battle->GiveUp();
    EXPECT_FLOAT_EQ(app.time().timeScale(), 1);
}

TEST_F(BattleHudTest, TheHarnessPlaysAtItsSpeedInAutoModeWithoutSpendingTheSave) {
    const GD_Inventory& inventory = GD_Inventory::Instance();
    const auto stock = [&](Define::Resource r) {
        return inventory.GetResource(static_cast<int32_t>(r)).Amount;
    };
    const int64_t autoBefore = stock(Define::Resource::AutoBattleSecond);
    const int64_t x3Before = stock(Define::Resource::X3SpeedSecond);
    runner.SwitchAutoOn();
    EXPECT_TRUE(access().BattleAutoUI->IsAuto());
    // Sampled only while the battle is going on, because the scale is back at 1 once it ends; a
    // value left at 0 would mean that no frame of the battle was seen.
    float seen = 0;
    BattleRunner::BattleLine line = runner.PlayNormalBattle(3, 120, [&] {
        if (runner.gameManager().BattleState() == BattleState::GoingOn)
            seen = app.time().timeScale();
    });
    EXPECT_FLOAT_EQ(seen, 3);
    // The battle has to last over two seconds, or unchanged stocks would prove little for
    // resources counted in seconds.
    EXPECT_GT(line.seconds, 2.0);
    EXPECT_EQ(stock(Define::Resource::AutoBattleSecond), autoBefore);
    EXPECT_EQ(stock(Define::Resource::X3SpeedSecond), x3Before);
    EXPECT_TRUE(access().BattleAutoUI->IsAuto()) << "a normal battle's end keeps auto on";
    EXPECT_FLOAT_EQ(app.time().timeScale(), 1);
}

TEST_F(BattleHudTest, AMonstersBarFollowsItAndGoesWithItsDeath) {
    battle = runner.BeginNormalBattle(1);
    MonsterController* monster = MonsterInView();
    ASSERT_NE(monster, nullptr);
    HPBarUI* bar = bars()->Bar(HashOf(monster->gameObject()));
    ASSERT_NE(bar, nullptr);
    const float fullHP = monster->StatsModule()->FullHP();
    EXPECT_FLOAT_EQ(bar->GetCurrentSliderValue(), fullHP);
    Harden(monster);
    engine::CanvasSystem::Current().UpdateLayout();
    auto centreOf = [&] {
        return engine::RectTransform::Of(bar->gameObject())->WorldRect().center();
    };
    const engine::Vector2 first = centreOf();
    StepUntil([] { return false; }, 60);
    engine::CanvasSystem::Current().UpdateLayout();
    engine::Vector2 at;
    ASSERT_TRUE(engine::Camera::main()->TryWorldToScreen(monster->transform().position(), at));
    const float scale =
        bar->gameObject()->GetComponentInParent<engine::Canvas>()->rootCanvas()->scaleFactor();
    const engine::Vector2 centre = centreOf();
    EXPECT_NEAR(centre.x, at.x, 1.0f);
    // OffsetY is in canvas units and the projected point in screen points, hence the scale: an
    // offset of 80 at a scale of 1.5 puts the bar 120 points above the monster.
    EXPECT_NEAR(centre.y, at.y + bar->OffsetY() * scale, 1.0f);
    EXPECT_GT((centre - first).magnitude(), 2.0f) << "the monster walked, and its bar with it";

    // Takes back the 1e9 HP from Harden: with that much, a hit of half the full HP would leave HP
    // above full, and the bar could not be seen to fall. The hit need only lower the bar, and the
    // value is compared with the HP really left, so the test does not depend on the damage
    // formula.
    monster->StatsModule()->SetHP(fullHP);
    monster->StatsModule()->TakeDMG(fullHP / 2, Define::Elemental::None);
    EXPECT_LT(bar->GetCurrentSliderValue(), fullHP);
    EXPECT_FLOAT_EQ(bar->GetCurrentSliderValue(), monster->StatsModule()->HP());
    monster->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
    EXPECT_EQ(bars()->Bar(HashOf(monster->gameObject())), nullptr)
        << "gone at once, before the death animation";
    battle->GiveUp();
    app.Step();
    EXPECT_EQ(bars()->Count(), 0u);
}

TEST_F(BattleHudTest, ABarOverAStandingMonsterStillFollowsWhatMovesNext) {
    battle = runner.BeginNormalBattle(1);
    MonsterController* monster = MonsterInView();
    ASSERT_NE(monster, nullptr);
    HPBarUI* bar = bars()->Bar(HashOf(monster->gameObject()));
    ASSERT_NE(bar, nullptr);
    Harden(monster);
    monster->SetEnabled(false);  // stands where it is
    engine::Camera* camera = engine::Camera::main();
    engine::Transform& eye = camera->transform();
    struct Case {
        const char* name;
        std::function<void()> move;
    };
    // Each case moves at most one thing and the changes add up, as nothing is put back; the target
    // is worked out anew from the present camera and monster. The first case is the control, the
    // last one moves the bar itself, which must find its way back.
    const Case cases[] = {
        {"nothing moved", [] {}},
        {"the camera moved",
         [&] { eye.SetPosition(eye.position() + engine::Vector3(0.4f, 0, 0)); }},
        {"the camera turned",
         [&] { eye.SetRotation(eye.rotation() * engine::Quaternion::Euler(0, 2, 0)); }},
        {"the camera's lens", [&] { camera->SetFieldOfView(camera->fieldOfView() + 4); }},
        {"the monster moved",
         [&] {
             monster->transform().SetPosition(monster->transform().position() +
                                              engine::Vector3(0.6f, 0, 0));
         }},
        {"the bar moved by someone else",
         [&] {
             bar->transform().SetPosition(bar->transform().position() + engine::Vector3(50, 0, 0));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This step lets the bar settle, so the single move after it is the only difference it can
        // react to. Two steps follow to give it time.
        app.Step();
        c.move();
        app.Step();
        app.Step();
        engine::Vector2 at;
        ASSERT_TRUE(camera->TryWorldToScreen(monster->transform().position(), at));
        const float scale =
            bar->gameObject()->GetComponentInParent<engine::Canvas>()->rootCanvas()->scaleFactor();
        const engine::Vector2 centre =
            engine::RectTransform::Of(bar->gameObject())->WorldRect().center();
        EXPECT_NEAR(centre.x, at.x, 0.5f);
        EXPECT_NEAR(centre.y, at.y + bar->OffsetY() * scale, 0.5f);
    }
    battle->GiveUp();
}

TEST_F(BattleHudTest, AStunnedMonsterShowsItsIconUntilTheStunEnds) {
    battle = runner.BeginNormalBattle(1);
    MonsterController* monster = MonsterInView();
    ASSERT_NE(monster, nullptr);
    Harden(monster);
    // The stun is timed and must end on its own within the 120 frames below. The monster was
    // hardened so that the icon goes because of that and not because of its death.
    std::vector<TimedEffectAttributeBoostPtr> stun{
        std::make_shared<TimedEffectAttributeBoost>("Stun", "Stun", 0, 1.0f)};
    SkillHelper::ApplySideEffects(monster, &stun);
    EffectOnSelfUI* row = icons()->Row(HashOf(monster->gameObject()));
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->effectOnSelf_Items.size(), 1u);
    EXPECT_EQ(row->effectOnSelf_Items.front()->EffectName(), "Stun");
    ASSERT_TRUE(StepUntil([&] { return !monster->isStun(); }, 120));
    EXPECT_FALSE(row->HaveEffect()) << "the icon goes with the effect";
    battle->GiveUp();
}

TEST_F(BattleHudTest, ABossWaveShowsTheBossBarThroughTheHomeScreen) {
    // The cached record is changed by reference and before BeginWave, so the wave is played with
    // this one spawn unit. The boss is then the sole monster, and FirstMonster below must be it.
    for (GameData::MonsterWave& wave : GD_MonsterWave::Instance().MonsterWaves)
        if (wave.Wave == 1) wave.SpawnUnits = {GameData::MonsterSpawnUnit{16, 1, 0}};
    battle = runner.BeginWave(1);
    ASSERT_TRUE(StepUntil([&] { return spawner()->BossMonsterExists(); }, 120));
    IBossHPBar* bar = access().HomeUI->bossHPBar();
    ASSERT_NE(bar, nullptr);
    auto* boss = static_cast<BossBarUI*>(bar);
    EXPECT_TRUE(boss->gameObject()->activeInHierarchy());
    EXPECT_EQ(boss->textBossName->text(), "BOSS");
    const float hp = FirstMonster()->StatsModule()->HP();
    // Maximum and current HP match only as long as nothing has hit the boss, so this is read as
    // soon as it appears.
    EXPECT_FLOAT_EQ(boss->GetMaxValue(), hp);
    // The label drops the fraction: 1234.7 HP reads 1234.
    EXPECT_EQ(boss->textHP->text(), std::to_string(static_cast<int64_t>(hp)));
    EXPECT_EQ(bars()->Count(), 0u) << "a boss has no small bar";
    battle->GiveUp();
    // activeSelf shows that the bar itself was switched off, and not just hidden along with a
    // parent.
    EXPECT_FALSE(boss->gameObject()->activeSelf());
}

TEST_F(BattleHudTest, PictureOfABattleFrameShowsHPBarsAndTheButtons) {
    // Enough auto-battle seconds to show the auto button.
    GD_Inventory::Instance().ChangeAutoOnlyInMemory(10, false);
    battle = runner.BeginNormalBattle(1);
    MonsterController* monster = MonsterInView();
    ASSERT_NE(monster, nullptr);
    HPBarUI* bar = bars()->Bar(HashOf(monster->gameObject()));
    ASSERT_NE(bar, nullptr);
    const std::filesystem::path png = save.dir() / "hud.png";
    engine::FrontEnd frontEnd;
    ASSERT_TRUE(frontEnd.RenderToPng(app, png.string(), kWidth, kHeight)) << frontEnd.lastError();

    SDL_Surface* raw = IMG_Load(png.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // A fixed RGBA byte order lets the pixel reader take red, green and blue from bytes 0 to 2
    // whatever format the file loaded as. The converted surface is a copy of its own, so the
    // loaded one can be freed at once, before the checks that may leave the test.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(rgba, nullptr);
    ASSERT_EQ(rgba->w, kWidth);
    ASSERT_EQ(rgba->h, kHeight);
    // Screen points are y-up; the picture's rows go down.
    auto pixel = [&](engine::Vector2 at) {
        // With a height of 1080, y 0 is read from row 1079 and y 1079 from row 0. Points must lie
        // inside the picture, as no bounds are checked; rows are pitch bytes apart and pixels 4.
        const int x = static_cast<int>(at.x), y = kHeight - 1 - static_cast<int>(at.y);
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + 4 * x;
        return engine::Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    };
    auto expectColour = [&](engine::Vector2 at, engine::Color want, const char* what) {
        const engine::Color got = pixel(at);
        // 0.02 allows about 5 of 255 steps per channel, which absorbs rounding in rendering and
        // storing.
        EXPECT_NEAR(got.r, want.r, 0.02f) << what;
        EXPECT_NEAR(got.g, want.g, 0.02f) << what;
        EXPECT_NEAR(got.b, want.b, 0.02f) << what;
    };
    auto rectOf = [&](const std::string& path) {
        return engine::RectTransform::Of(driver.Find(path))->WorldRect();
    };
    const engine::Rect barRect = engine::RectTransform::Of(bar->gameObject())->WorldRect();
    expectColour(barRect.center(), BattleHud::kMonsterBar, "the monster's HP bar");
    const engine::Rect speedRect = rectOf(std::string(kPanel) + "/BattleSpeedUI/BtnSpeed");
    const engine::Rect autoRect = rectOf(std::string(kPanel) + "/BattleAutoUI/BtnAuto");
    EXPECT_GT(speedRect.xMin(), autoRect.xMax()) << "speed at the right of auto";
    // Half a point of slack lets a button that ends exactly at the screen's edge pass despite
    // rounding.
    EXPECT_LT(speedRect.xMax(), kWidth + 0.5f);
    EXPECT_GT(speedRect.yMin(), -0.5f);
    // Sampled 8 points in from the lower left corner, so that whatever is drawn in the middle of
    // the button does not decide the colour.
    expectColour({speedRect.xMin() + 8, speedRect.yMin() + 8}, BattleHud::kSpeedButton,
                 "the speed button");
    expectColour({autoRect.xMin() + 8, autoRect.yMin() + 8}, BattleHud::kAutoButton,
                 "the auto button");
    SDL_FreeSurface(rgba);
    battle->GiveUp();
}

}  // namespace
}  // namespace ramparion::app
