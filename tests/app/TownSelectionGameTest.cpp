// The place buttons over the town in the booted game scene, shown as the town view shows them:
// one per unlocked place over that place, dispatching to the building screens, the build list
// for an empty place, and a built place opening its new building's screen.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/BattleRunner.h"
#include "app/ScratchSave.h"
#include "battle/GameManager.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/FrontEnd.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/tutorial/TutorialUIMask.h"
#include "framework/ui/UiNodes.h"
#include "screens/home/CharacterSelection.h"
#include "screens/town/BuildingRow.h"
#include "screens/town/InnovationHouse.h"
#include "screens/town/ListBuilding.h"
#include "screens/town/MonsterLab.h"
#include "screens/town/Temple.h"
#include "screens/town/TownBuildingManager.h"
#include "screens/town/TownSelection.h"
#include "state/GD_Building.h"
#include "state/GD_Castle.h"
#include "state/GD_Inventory.h"
#include "state/GD_Player.h"

namespace ramparion::app {
namespace {

using Define::Building;

// The canvas, the rendered picture and the pixel lookup in the last test share this size, so a
// position on the canvas can be used as a pixel position without any scaling.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
// The castle's slots and the town's places are sibling layers under one wrapper, and the town view
// shows the second in place of the first.
constexpr const char* kLayer =
    "Game/CanvasCharacterSelection/WrpCharacterSelection/TownSelection(Clone)";
constexpr const char* kCastleSlots =
    "Game/CanvasCharacterSelection/WrpCharacterSelection/CharacterSelection(Clone)";
constexpr const char* kPopup = "PopupWrapper(Clone)/ContentWrap/";

// The gold mine and the storage on their places, places 1-3 open; the town view shown.
class TownSelectionGameTest : public ::testing::Test {
  protected:
    // The building state is written after the boot, so it replaces whatever lists the boot left.
    // The town layer is not shown here: each test first changes the state it needs and then calls
    // ShowTown, because the buttons are made from the state at that moment.
    TownSelectionGameTest() {
        engine::CanvasSystem::Current().SetScreenSize(kWidth, kHeight);
        runner.Boot();
        app.StepFrames(2);
        GD_Building& town = GD_Building::Instance();
        // Each entry is a building id and its place: id 1 stands on place 1000 and id 5 on 1001,
        // which the first test reads back as GoldMine and Storage.
        town.Buildings = {{1, 1000}, {5, 1001}};
        // The order matters, as the buttons are expected in the same order: index 0 is place 1000
        // and index 4 is place 3.
        town.TownPlacesUnlocked = {1000, 1001, 1, 2, 3};
    }
    // The body of a destructor runs before the members are destroyed, so background work ends
    // while the runner, the application and the scratch save still exist.
    ~TownSelectionGameTest() override { app.workers().WaitIdle(); }

    TownSelection& layer() { return *driver.Get<TownSelection>(kLayer); }
    // The town view: the castle's slots hidden, the town's shown and made a frame later.
    void ShowTown() {
        driver.Find(kCastleSlots)->SetActive(false);
        // Hidden first so that showing it is a real change even when the layer was already active.
        // Hiding drops the old buttons, and the new ones then follow the current places and
        // buildings.
        driver.Find(kLayer)->SetActive(false);
        driver.Find(kLayer)->SetActive(true);
        app.StepFrames(2);
    }
    // The node is named after the place, not after its index in the list: the mine's button ends
    // in Place1000 although it comes first.
    std::string Button(int32_t place) {
        return std::string(kLayer) + "/Place" + std::to_string(place);
    }
    // WhyNotTappable gives an empty text for a button that can be tapped, so a failure here prints
    // the reason. A failed ASSERT leaves only this helper, and the calling test goes on; the half
    // second lets the tapped screen open.
    void TapPlace(int32_t place) {
        ASSERT_EQ(driver.WhyNotTappable(driver.Find(Button(place))), "");
        driver.Tap(Button(place));
        app.StepSeconds(0.5);
    }
    // The last popup in the list is the one on top. Null means that no popup is open at all, which
    // the tests also use to check that everything has closed.
    static engine::GameObject* TopContent() {
        const auto popups = PopupManager::Instance().Popups();
        return popups.empty() ? nullptr : popups.back()->ContentGO();
    }
    void CloseAll() {
        for (auto* popup : PopupManager::Instance().Popups()) popup->DestroyPopup();
        app.StepSeconds(1);
    }
    bool Selected(int32_t place) {
        return driver.Get<CharacterSelectButton>(Button(place))->IsSelected();
    }

    // The order of these members counts: the runner and the driver are built from the application,
    // so it must come before them, and they are destroyed before it. The scratch save is built
    // first and goes last.
    ScratchSave save;
    engine::Application app;
    BattleRunner runner{app};
    engine::UiTestDriver driver{app};
};

TEST_F(TownSelectionGameTest, OneButtonPerUnlockedPlaceOverThePlace) {
    // Building 3 is the temple. With place 0 it matches none of the unlocked places, so places 1
    // to 3 are still expected to be empty.
    GD_Building::Instance().Buildings.push_back({3, 0});  // owned, not placed
    ShowTown();
    const auto& buttons = layer().buttonSelections();
    const std::vector<std::pair<int32_t, Building>> want = {{1000, Building::GoldMine},
                                                            {1001, Building::Storage},
                                                            {1, Building::None},
                                                            {2, Building::None},
                                                            {3, Building::None}};
    // Checked with ASSERT because the loop below indexes the buttons by the wanted rows and would
    // read past the end of a shorter list.
    ASSERT_EQ(buttons.size(), want.size());
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons[i].Place, want[i].first);
        EXPECT_EQ(buttons[i].Building, want[i].second);
        // The place's world position is projected by the main camera and compared with the
        // button's own position; one pixel of difference is allowed for rounding.
        const engine::Vector3 screen = camera->WorldToScreenPoint(
            GD_Castle::ConvertPositionToVector3ForTownPlace(want[i].first));
        const engine::Vector3 at = buttons[i].btnSelection->transform().position();
        EXPECT_NEAR(at.x, screen.x, 1.0f) << "the button sits over its place";
        EXPECT_NEAR(at.y, screen.y, 1.0f);
        EXPECT_EQ(driver.WhyNotTappable(buttons[i].btnSelection->gameObject()), "");
    }
    // The reference taken above still points to the layer's list, which this empties, so the
    // buttons must not be indexed after this line. The layer itself can still be looked up while
    // hidden.
    driver.Find(kLayer)->SetActive(false);
    EXPECT_TRUE(layer().buttonSelections().empty()) << "hiding the layer drops its buttons";
}

// The mine and the storage are still in the building list here, so this shows that the buttons
// come from the unlocked places and not from the buildings.
TEST_F(TownSelectionGameTest, NoUnlockedPlaceNoButtons) {
    GD_Building::Instance().TownPlacesUnlocked.clear();
    ShowTown();
    EXPECT_TRUE(layer().buttonSelections().empty());
}

// One row of the table below: the building put on place 2, and the name of the popup content that
// a tap on that place must open.
struct ScreenCase {
    const char* name;
    int32_t buildingId;
    const char* content;
};

class TownScreens : public TownSelectionGameTest,
                    public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(TownScreens, APlaceWithABuildingOpensItsScreen) {
    // Added before the layer is shown, so the button for place 2 is already made with its
    // building.
    GD_Building::Instance().AddBuilding(GetParam().buildingId, 2);
    ShowTown();
    TapPlace(2);
    engine::GameObject* content = TopContent();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->name(), GetParam().content);
    EXPECT_FALSE(Selected(2)) << "only an empty place is selected";
}

const ScreenCase kScreens[] = {
    {"Temple", 3, "PopupTemple(Clone)"},
    {"MonsterLab", 2, "PopupMonsterLab(Clone)"},
    {"InnovationHouse", 4, "PopupInnovationHouse(Clone)"},
};

// The last argument turns each row's name into the end of the test's name, as in
// APlaceWithABuildingOpensItsScreen/Temple. Googletest wants these names unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, TownScreens, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one layer through both outcomes of the build list, closed without building and closed by
// an unlock. ShowTown is called just once, so the later checks also prove that the layer keeps its
// buttons up to date by itself.
TEST_F(TownSelectionGameTest, AnEmptyPlaceOpensTheBuildListAndOnceBuiltItsScreen) {
    ShowTown();
    TapPlace(1);
    ASSERT_NE(TopContent(), nullptr);
    EXPECT_EQ(TopContent()->name(), "PopupListBuildings(Clone)");
    EXPECT_TRUE(Selected(1));
    driver.Tap(std::string(kPopup) + "PopupListBuildings(Clone)/PopupPanel/BtnClose");
    app.StepSeconds(1);
    EXPECT_FALSE(Selected(1)) << "closing the list without building deselects";

    // Another place than before, so that a selection left over on place 1 would show.
    TapPlace(3);
    EXPECT_TRUE(Selected(3));
    EXPECT_FALSE(Selected(1));
    // The temple's row, its details and their unlock, as the player taps them.
    auto* list = TopContent()->GetComponent<ListBuilding>();
    ASSERT_NE(list, nullptr);
    // The row is found by its building id, so the test does not depend on the order in which the
    // list shows the buildings.
    engine::GameObject* templeRow = nullptr;
    for (auto& row : list->buildingRows)
        if (row->Id() == static_cast<int32_t>(Building::Temple)) templeRow = row->gameObject();
    ASSERT_NE(templeRow, nullptr);
    GD_Player::Instance().Level = 60;  // past every building's level
    // Level and both currencies are raised before the row is tapped, so that the details open with
    // an unlock button that can be tapped.
    GD_Inventory::Instance().ChangeGold(1'000'000, false);
    GD_Inventory::Instance().ChangeDiamond(10'000, false);
    // The fixture wrote the building list without loading the town again, so the number of
    // buildings on the map is taken here instead of being assumed to be two. The unlock must then
    // add exactly one.
    const size_t placed = runner.gameManager().TownBuildingManager()->Buildings().size();
    ASSERT_EQ(driver.WhyNotTappable(templeRow), "");
    driver.Tap(templeRow);
    app.StepSeconds(0.5);
    ASSERT_EQ(TopContent()->name(), "PopupBuildingDetails(Clone)");
    const std::string unlock =
        std::string(kPopup) + "PopupBuildingDetails(Clone)/PopupPanel/BtnUnlock";
    ASSERT_TRUE(driver.CanTap(unlock)) << driver.WhyNotTappable(driver.Find(unlock));
    driver.Tap(unlock);
    app.StepSeconds(1);
    EXPECT_EQ(TopContent(), nullptr) << "the details and the list close";
    EXPECT_TRUE(GD_Building::Instance().HaveBuildingExist(static_cast<int32_t>(Building::Temple)));
    EXPECT_EQ(runner.gameManager().TownBuildingManager()->Buildings().size(), placed + 1);
    // Index 4 is place 3, the last of the unlocked places 1000, 1001, 1, 2 and 3. The same button
    // that was empty now carries the temple.
    EXPECT_EQ(layer().buttonSelections()[4].Building, Building::Temple);
    TapPlace(3);
    ASSERT_NE(TopContent(), nullptr);
    EXPECT_EQ(TopContent()->name(), "PopupTemple(Clone)");
}

TEST_F(TownSelectionGameTest, ClosingTheInnovationHouseRunsNothingOnTheGoneScreen) {
    GD_Building::Instance().AddBuilding(4, 2);
    ShowTown();
    TapPlace(2);
    // The Ref turns false once its screen is destroyed, which is what the check after closing
    // relies on; a plain pointer would be left dangling and could not be tested.
    engine::Ref<InnovationHouse> house(TopContent()->GetComponent<InnovationHouse>());
    ASSERT_TRUE(house);
    driver.Tap(std::string(kPopup) + "PopupInnovationHouse(Clone)/PopupPanel/BtnClose");
    app.StepSeconds(1);
    EXPECT_FALSE(house) << "the screen went with its popup";
    EXPECT_EQ(TopContent(), nullptr);
    // The second tap shows that closing left the place button working and that a new screen is
    // made.
    TapPlace(2);
    EXPECT_NE(TopContent()->GetComponent<InnovationHouse>(), nullptr) << "and opens again";
}

// The test queues the step called before by hand; the layer has to queue the other one itself when
// it is shown. The last field is the place whose button the second step must point at.
struct TutorialCase {
    const char* name;
    int32_t playerLevel;
    TutorialStepEnum before, step;
    int32_t spotlitPlace;
};

class TownTutorials : public TownSelectionGameTest,
                      public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(TownTutorials, TheStepSpotlightsItsPlaceButton) {
    const TutorialCase& c = GetParam();
    GD_Player::Instance().Level = c.playerLevel;
    TutorialManager& tutorials = TutorialManager::Instance();
    // The step before it, the home screen's, points at the town switch.
    engine::Ref<engine::Button> toTown(
        driver.Find("BtnSwitchTownNCastle")->GetComponent<engine::Button>());
    // The builder is made later, when the queue reaches this step, so the lambda keeps its own
    // copy of the Ref and asks for the button only then.
    tutorials.AddStepToQueue(c.before, [toTown](int32_t tutorialId, int32_t stepId) {
        auto builder = std::make_shared<TutorialFocusButtonBuilder>();
        builder->SetTutorial(tutorialId, stepId).SetButton(toTown.get());
        return builder;
    });
    app.StepFrames(2);
    ASSERT_TRUE(tutorials.IsCurrentStep(static_cast<int32_t>(c.before)));
    ShowTown();
    // The step queued above is already the current one and no longer counts as waiting, so the
    // single entry left is the one the layer has just added.
    EXPECT_EQ(tutorials.QueuedCount(), 1u);
    // The player touches the switch through the spotlight's hole.
    driver.TapAt(driver.CenterOf(driver.Find("BtnSwitchTownNCastle")));
    app.StepSeconds(1);
    // Tapping the switch completes the first step, and the queue moves on to the waiting one
    // without further help from the test.
    ASSERT_TRUE(tutorials.IsCurrentStep(static_cast<int32_t>(c.step)));
    auto* spotlit = PopupManager::Instance().Popups().back()->ContentGO();
    ASSERT_NE(spotlit, nullptr);
    auto* mask = spotlit->GetComponentInChildren<TutorialUIMask>(true);
    ASSERT_NE(mask, nullptr);
    // Compares the objects themselves, so a spotlight on another button would fail even if it lay
    // close by.
    EXPECT_EQ(mask->gojLookAt.get(), driver.Find(Button(c.spotlitPlace)));
}

// In the second row place 1 is the third button, after 1000 and 1001, and the first one without a
// building. In the first row the spotlight belongs on the mine's own place.
const TutorialCase kTutorials[] = {
    {"GoldMineFirst", 5, TutorialStepEnum::UpgradeGoldMine_ClickToTown,
     TutorialStepEnum::UpgradeGoldMine_ClickToGoldMine, 1000},
    {"FreePlaceThird", 10, TutorialStepEnum::ShowTownBuilding_ClickToTown,
     TutorialStepEnum::ShowTownBuilding_ClickToShowTownBuildings, 1},
};

INSTANTIATE_TEST_SUITE_P(Table, TownTutorials, ::testing::ValuesIn(kTutorials),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TownSelectionGameTest, PictureShowsARingOverEveryPlace) {
    ShowTown();
    const std::filesystem::path png = save.dir() / "town.png";
    engine::FrontEnd frontEnd;
    ASSERT_TRUE(frontEnd.RenderToPng(app, png.string(), kWidth, kHeight)) << frontEnd.lastError();
    SDL_Surface* raw = IMG_Load(png.string().c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // Converted so that each pixel is four bytes in the order red, green, blue, alpha whatever
    // format the file was loaded in; the lookup below counts on that. The conversion makes a new
    // surface, so the loaded one can be released at once.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(rgba, nullptr);
    // Canvas positions count y from the bottom and picture rows run from the top, so y 0 reads row
    // 1079. Rows are stepped by the pitch, which is in bytes and may be longer than the visible
    // pixels. The point must lie inside the picture.
    auto pixel = [&](engine::Vector2 at) {
        const int x = static_cast<int>(at.x), y = kHeight - 1 - static_cast<int>(at.y);
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + 4 * x;
        return engine::Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    };
    for (const auto& button : layer().buttonSelections()) {
        SCOPED_TRACE(button.Place);
        // The sample is taken three pixels in from the left edge at half height, where the ring
        // runs, and not in the middle of the button.
        const engine::Rect r =
            engine::RectTransform::Of(button.btnSelection->gameObject())->WorldRect();
        // The ring is half-white over whatever lies below: never darker than a grey.
        const engine::Color ring = pixel({r.xMin() + 3, r.center().y});
        // A byte of 128 gives about 0.502 and passes, while 127 gives about 0.498 and fails, so
        // each channel has to be in the brighter half.
        EXPECT_GT(ring.r, 0.5f);
        EXPECT_GT(ring.g, 0.5f);
        EXPECT_GT(ring.b, 0.5f);
    }
    SDL_FreeSurface(rgba);
    // Leaves a copy under a fixed name in the system's temporary folder for a person to look at,
    // replacing the one from an earlier run. A failed copy throws and so fails the test.
    std::filesystem::copy_file(png, std::filesystem::temp_directory_path() / "ramparion_town.png",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace ramparion::app
