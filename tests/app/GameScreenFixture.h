#pragma once
// The booted game scene seen as a player sees it: taps through the real hit test, battles won or
// given up from the screen, and off-screen pictures checked by sampled colours.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/BattleRunner.h"
#include "app/ScratchSave.h"
#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
#include "battle/StatsModule.h"
#include "battle/managers/BaseCharacterManager.h"
#include "battle/monsters/MonsterController.h"
#include "battle/rewards/GoldCollected.h"
#include "battle/spawning/MonsterSpawner.h"
#include "data/config/TutorialEnum.h"
#include "data/storage/dao/PlayerDAO.h"
#include "engine/core/Application.h"
#include "engine/render/FrontEnd.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/audio/AudioManager.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/widgets/ToggleSwitchUI.h"
#include "screens/home/BattleResult.h"
#include "screens/home/BattleWidgets.h"
#include "screens/home/HomeUI.h"
#include "screens/home/PopupWaveSkip.h"
#include "state/GD_Inventory.h"
#include "state/GD_MonsterWave.h"
#include "state/GD_Player.h"
#include "state/GD_Tutorial.h"

namespace ramparion::app {

class GameScreenFixture : public ::testing::Test {
  protected:
    using Status = Define::BattleEndStatus;
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;
    static constexpr const char* kHome = "Game/CanvasHomeUI/HomeUI(Clone)/";
    static constexpr const char* kPopup = "PopupWrapper(Clone)/ContentWrap/";
    static constexpr int32_t kGrunt = 1;

    struct BootOptions {
        // A player past the home screen's tutorials: from the start and after each battle they
        // would spotlight Battle, the upgrades, the town switch or the map over whatever the test
        // taps next. Off for the tests of the tutorials themselves.
        bool pastHomeTutorials = true;
        // Runs just before the boot, e.g. to script the stand-ins or to hook the game scene.
        std::function<void(BattleRunner&)> beforeBoot;
    };

    GameScreenFixture() : GameScreenFixture(BootOptions{}) {}
    explicit GameScreenFixture(const BootOptions& options) {
        engine::CanvasSystem::Current().SetScreenSize(kWidth, kHeight);
        runner.pastHomeTutorials = options.pastHomeTutorials;
        if (options.beforeBoot) options.beforeBoot(runner);
        runner.Boot();
        // A player who has rated the game: from wave 7 the prompt would cover the home screen.
        GD_Player::Instance().SetPopupRateUsRated(true);
        gm().OnBattleEnd.Add([this](Status s, BattleMode, int32_t, bool) { ends.push_back(s); },
                             this);
        for (BattleResult* r : app.world().FindAll<BattleResult>(true))
            r->OnAnimCompleted.Add(
                [this](Status s, BattleMode, int32_t, bool) { banners.push_back(s); }, this);
    }
    ~GameScreenFixture() override { app.workers().WaitIdle(); }

    GameManager& gm() { return runner.gameManager(); }
    HomeUI* home() { return static_cast<HomeUI*>(GameAccessVariable::Instance().HomeUI.get()); }
    MonsterSpawner* spawner() { return gm().MonsterSpawner(); }
    // The win counts from the stored wave.
    static void SaveWave(int32_t wave) {
        GD_Player& player = GD_Player::Instance();
        DiskData::PlayerDAO dao;
        dao.UpdateWave(player.Id, wave);
        player.CurrentWave = wave;
    }
    // A short wave of weak monsters, so a test can win it.
    static void ShortWave(int32_t wave) {
        GD_MonsterWave& waves = GD_MonsterWave::Instance();
        const std::vector<GameData::MonsterSpawnUnit> units{{kGrunt, 1, 0}, {kGrunt, 1, 0.5f}};
        for (GameData::MonsterWave& w : waves.MonsterWaves)
            if (w.Wave == wave) w.SpawnUnits = units;
        if (!waves.FindWave(wave)) waves.MonsterWaves.push_back({wave, units});
    }

    void Tap(const std::string& path) {
        for (int i = 0; i < 120 && !driver.CanTap(path); ++i) app.Step();
        driver.Tap(path);
        app.StepSeconds(0.12);
    }
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            app.Step();
        }
        return done();
    }
    // Kills every monster as it comes until the battle is over.
    bool WinBattle() {
        return StepUntil(
            [&] {
                for (const auto& m : spawner()->AliveMonsters())
                    if (m && m->StatsModule()->HP() > 0)
                        m->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
                return gm().BattleState() == BattleState::Ready && !ends.empty();
            },
            60 * 120);
    }

    void GiveUpFromThePausePopup() {
        Tap(std::string(kHome) + "CastleBottomWhenPlay/BtnPauseGame");
        Tap(std::string(kPopup) + "PopupPauseGame(Clone)/PopupPanel/BtnExit");
        ASSERT_TRUE(StepUntil([&] { return gm().BattleState() == BattleState::Ready; }, 600));
    }

    SDL_Surface* Picture(const char* name) {
        const std::filesystem::path png = save.dir() / name;
        engine::FrontEnd frontEnd;
        EXPECT_TRUE(frontEnd.RenderToPng(app, png.string(), kWidth, kHeight))
            << frontEnd.lastError();
        SDL_Surface* raw = IMG_Load(png.string().c_str());
        if (!raw) return nullptr;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        return rgba;
    }
    // Screen points are y-up; the picture's rows go down.
    static void ExpectColour(SDL_Surface* rgba, engine::Vector2 at, engine::Color want,
                             const char* what) {
        const int x = static_cast<int>(at.x), y = kHeight - 1 - static_cast<int>(at.y);
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + 4 * x;
        EXPECT_NEAR(p[0] / 255.0f, want.r, 0.03f) << what;
        EXPECT_NEAR(p[1] / 255.0f, want.g, 0.03f) << what;
        EXPECT_NEAR(p[2] / 255.0f, want.b, 0.03f) << what;
    }
    engine::Rect RectOf(const std::string& path) {
        engine::CanvasSystem::Current().UpdateLayout();
        return engine::RectTransform::Of(driver.Find(path))->WorldRect();
    }

    ScratchSave save;
    engine::Application app;
    BattleRunner runner{app};
    engine::UiTestDriver driver{app};
    std::vector<Status> ends;
    std::vector<Status> banners;
};

}  // namespace ramparion::app
