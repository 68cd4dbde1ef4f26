// The home screen's switch between the castle view and the town view in the booted game scene,
// tapped as a player taps it: the camera moves over the town, the castle's slot buttons give way
// to the town's place buttons and the town panel slides in; the switch brings it all back.
#include <gtest/gtest.h>

#include <string>

#include "app/GameScreenFixture.h"
#include "engine/render/Camera.h"
#include "framework/features/FeatureUnlock.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/resources/ResourceStatusUI.h"
#include "screens/battlefield/BattlefieldPalette.h"
#include "screens/battlefield/BattlefieldView.h"
#include "screens/home/CharacterSelection.h"
#include "screens/town/Storage.h"
#include "screens/town/TownBuildingManager.h"
#include "screens/town/TownSelection.h"
#include "state/GD_Building.h"
#include "state/GD_Castle.h"
#include "state/GD_GoldMine.h"
#include "state/GD_StorageBuilding.h"

namespace ramparion::app {
namespace {

constexpr const char* kTownLayer =
    "Game/CanvasCharacterSelection/WrpCharacterSelection/TownSelection(Clone)";
constexpr const char* kCastleSlots =
    "Game/CanvasCharacterSelection/WrpCharacterSelection/CharacterSelection(Clone)";

// A player at the town's level with the gold mine and the storage on their places.
class TownSwitchGameTest : public GameScreenFixture {
  protected:
    // The buildings are placed and unlocked before the town is loaded, so that the load finds
    // them. Failures are reported with EXPECT because the ASSERT macros return from the function,
    // which a constructor does not allow.
    TownSwitchGameTest() {
        GD_Building& town = GD_Building::Instance();
        town.AddBuilding(GD_Building::kGoldMineId, GD_Building::kGoldMinePlace);
        town.AddBuilding(GD_Building::kStorageId, GD_Building::kStoragePlace);
        // Three places, two built and one empty; the switch test counts on exactly three buttons.
        town.TownPlacesUnlocked = {1000, 1001, 1};
        GD_GoldMine::Instance().UnlockGoldMine();
        GD_StorageBuilding::Instance().UnlockStorageBuilding();
        auto load = runner.gameManager().TownBuildingManager()->LoadToMap();
        // The load finishes over several frames, so the application is stepped until it is done.
        // The limit of 600 steps turns a load that never ends into a failed check instead of a
        // hanging test.
        for (int i = 0; i < 600 && !load.IsCompletedSuccessfully(); ++i) app.Step();
        EXPECT_TRUE(load.IsCompletedSuccessfully());
        GD_Player::Instance().Level = 5;
        // The level was assigned directly, so the switch button's unlock check is run by hand to
        // take it into account.
        driver.Find(Switch())->GetComponent<FeatureUnlock>()->CheckUnlock();
        app.StepFrames(2);
    }
    static std::string Switch() { return std::string(kHome) + "BtnSwitchTownNCastle"; }
    Storage& badge() { return *app.world().FindFirst<Storage>(); }
    BattlefieldView& view() { return *app.world().FindFirst<BattlefieldView>(); }
    engine::Camera& camera() { return *view().camera(); }
    // Waits for the end of the camera move and the sliding panels. It returns false if the switch
    // is still running at the limit, so callers wrap it in ASSERT_TRUE before looking at the
    // result.
    bool Settled() {
        return StepUntil([&] { return !home()->IsSwitching(); }, 120);
    }
    // The layout is brought up to date first, so the position read belongs to the current frame.
    // Zero means that the panel is in view, and a full screen width to either side means that it
    // is out of view.
    float PanelX(const char* name) {
        engine::CanvasSystem::Current().UpdateLayout();
        return engine::RectTransform::Of(driver.Find(std::string(kHome) + name))
            ->anchoredPosition()
            .x;
    }
    std::string Caption() { return driver.Get<engine::Text>(Switch() + "/Text")->text(); }
    // Screen distance between the mine's place and place 1, across the town.
    float TownSpan() {
        // The two places do not move, so a change in this distance comes from the camera alone.
        // That makes it a measure of how close the view is.
        const engine::Vector3 a =
            camera().WorldToScreenPoint(GD_Castle::ConvertPositionToVector3ForTownPlace(1000));
        const engine::Vector3 b =
            camera().WorldToScreenPoint(GD_Castle::ConvertPositionToVector3ForTownPlace(1));
        return engine::Vector2{a.x - b.x, a.y - b.y}.magnitude();
    }
};

TEST_F(TownSwitchGameTest, TheSwitchMovesTheCameraToTheTownAndBack) {
    // The camera's position and the span are taken before the first tap, as the later checks
    // compare the town view and the way back with them.
    const engine::Vector3 castleSpot = camera().transform().position();
    const float castleSpan = TownSpan();
    // The panels move by the width of the home screen, so that width is measured instead of
    // written as a number.
    const float w =
        engine::RectTransform::Of(driver.Find("Game/CanvasHomeUI/HomeUI(Clone)"))->rect().width;
    EXPECT_NEAR(PanelX("CastleContent"), 0, 0.5f);
    EXPECT_NEAR(PanelX("ContentTown"), -w, 0.5f) << "the town panel waits off to the side";
    EXPECT_EQ(Caption(), "Town");
    app.StepSeconds(1);
    EXPECT_FALSE(badge().IsShown()) << "no storage badge over the castle";

    Tap(Switch());
    // Looks at the state halfway through: the castle's slots are already hidden and clicks are
    // blocked, but the view still counts as the castle.
    ASSERT_TRUE(home()->IsSwitching());
    EXPECT_TRUE(home()->IsCameraInCastle()) << "not before the camera is there";
    EXPECT_GT(PopupPreventClickManager::Instance().RequestShowCount(), 0);
    EXPECT_FALSE(driver.CanTap(Switch())) << "no second switch halfway";
    EXPECT_FALSE(driver.Find(kCastleSlots)->activeSelf());
    ASSERT_TRUE(Settled());
    app.StepFrames(2);

    EXPECT_FALSE(home()->IsCameraInCastle());
    EXPECT_EQ(view().view(), BattlefieldView::View::Town);
    // With a span of 100 pixels from the castle, the town view has to give more than 120.
    EXPECT_GT(TownSpan(), castleSpan * 1.2f) << "the town view is closer over the town";
    // The count is back at zero, so every request to block clicks made during the switch was
    // released; one left over would keep the screen blocked.
    EXPECT_EQ(PopupPreventClickManager::Instance().RequestShowCount(), 0);
    // Both panels moved right by one width: the castle's from 0 to w, the town's from -w to 0.
    EXPECT_NEAR(PanelX("CastleContent"), w, 0.5f);
    EXPECT_NEAR(PanelX("ContentTown"), 0, 0.5f);
    EXPECT_TRUE(driver.Find(std::string(kHome) + "WrpTown")->activeSelf());
    EXPECT_FALSE(driver.Find(std::string(kHome) + "CastleBottom")->activeSelf());
    EXPECT_EQ(Caption(), "Castle");
    // The storage badge over the storage, ready to collect.
    EXPECT_TRUE(badge().IsShown());
    EXPECT_TRUE(badge().IsInit());
    EXPECT_EQ(driver.WhyNotTappable(badge().btnCollect->gameObject()), "");
    // The gold shows over the town as well.
    const std::string townGold = std::string(kHome) + "ContentTown/GoldStatus";
    EXPECT_EQ(driver.Get<ResourceStatusUI>(townGold)->Amount(),
              GD_Inventory::Instance().GetResource(2).Amount);
    EXPECT_TRUE(driver.CanTap(townGold + "/BtnAddMore"));
    // The place buttons were made for the town view: each over its place as seen now.
    const auto& buttons = driver.Get<TownSelection>(kTownLayer)->buttonSelections();
    ASSERT_EQ(buttons.size(), 3u);
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.Place);
        // Projected with the camera where it stands now, so buttons laid out before the camera
        // arrived would be off by the whole move.
        const engine::Vector3 place = camera().WorldToScreenPoint(
            GD_Castle::ConvertPositionToVector3ForTownPlace(button.Place));
        const engine::Vector3 at = button.btnSelection->transform().position();
        EXPECT_NEAR(at.x, place.x, 1.0f);
        EXPECT_NEAR(at.y, place.y, 1.0f);
        EXPECT_EQ(driver.WhyNotTappable(button.btnSelection->gameObject()), "");
    }

    Tap(Switch());
    EXPECT_FALSE(driver.Find(kTownLayer)->activeSelf()) << "the place buttons go at once";
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(home()->IsCameraInCastle());
    EXPECT_EQ(view().view(), BattlefieldView::View::Home);
    // The camera must return to where it started within a thousandth of a unit, so that repeated
    // switches do not let the castle view drift.
    const engine::Vector3 back = camera().transform().position();
    EXPECT_NEAR(back.x, castleSpot.x, 1e-3f);
    EXPECT_NEAR(back.y, castleSpot.y, 1e-3f);
    EXPECT_NEAR(back.z, castleSpot.z, 1e-3f);
    EXPECT_TRUE(driver.Find(kCastleSlots)->activeSelf());
    EXPECT_FALSE(badge().IsShown());
    EXPECT_FALSE(driver.Find(std::string(kHome) + "WrpTown")->activeSelf());
    EXPECT_TRUE(driver.Find(std::string(kHome) + "CastleBottom")->activeSelf());
    EXPECT_NEAR(PanelX("CastleContent"), 0, 0.5f);
    EXPECT_EQ(Caption(), "Town");
    EXPECT_TRUE(driver.CanTap(std::string(kHome) + "CastleContent/BtnBattle"));
}

TEST_F(TownSwitchGameTest, PictureOfTheTownShowsItsGroundAndPlaceButtons) {
    // Between the first place and the storage: the field from the castle, the town's ground
    // from the town.
    const engine::Vector3 between{12.4f, 0, 21.0f};
    // A lambda and not a fixed point, because the same spot on the ground lands on another pixel
    // after the camera has moved.
    auto at = [&] {
        const engine::Vector3 s = camera().WorldToScreenPoint(between);
        return engine::Vector2{s.x, s.y};
    };
    // The test owns the surface that Picture returns and frees it once its colours are checked.
    SDL_Surface* castle = Picture("castle_view.png");
    ASSERT_NE(castle, nullptr);
    ExpectColour(castle, at(), BattlefieldPalette::Field(), "the field in the castle view");
    SDL_FreeSurface(castle);

    Tap(Switch());
    ASSERT_TRUE(Settled());
    app.StepFrames(2);
    SDL_Surface* town = Picture("town_view.png");
    ASSERT_NE(town, nullptr);
    ExpectColour(town, at(), BattlefieldPalette::TownGround(), "the town's ground");
    const auto& buttons = driver.Get<TownSelection>(kTownLayer)->buttonSelections();
    // Without this an empty list would skip the loop and the picture would pass with no ring
    // looked at.
    ASSERT_FALSE(buttons.empty());
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.Place);
        const engine::Rect r =
            engine::RectTransform::Of(button.btnSelection->gameObject())->WorldRect();
        // Reads the pixel three in from the button's left edge at half height. Canvas y counts
        // from the bottom, so it is turned into a row from the top: y 540 is row 539. Half-white
        // over black comes to about 128, just over the limit below.
        const auto* p = static_cast<const uint8_t*>(town->pixels) +
                        (kHeight - 1 - static_cast<int>(r.center().y)) * town->pitch +
                        4 * static_cast<int>(r.xMin() + 3);
        // The ring is half-white over whatever lies below.
        EXPECT_GT(p[0], 127);
        EXPECT_GT(p[1], 127);
        EXPECT_GT(p[2], 127);
    }
    // The town panel's title has come in at the top.
    const engine::Rect title = RectOf(std::string(kHome) + "ContentTown/Title");
    // Both edges have to be inside the picture, so a title that is still sliding in or is cut off
    // at a side fails.
    EXPECT_GT(title.xMin(), 0);
    EXPECT_LT(title.xMax(), kWidth);
    SDL_FreeSurface(town);
}

}  // namespace
}  // namespace ramparion::app
