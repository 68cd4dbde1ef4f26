// The slot buttons over the castle places in the booted game scene: their order, the selection
// the character screens read, the dimming layer and the character list they open, and their
// hiding during battles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameScreenFixture.h"
#include "battle/BaseCharacterController.h"
#include "battle/GameManager.h"
#include "battle/managers/BaseCharacterManager.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "screens/home/CharacterSelection.h"
#include "screens/home/ListCharacterStandIn.h"
#include "state/GD_Castle.h"

namespace ramparion::app {
namespace {

using Type = Define::CharacterType;

// Scene path of the component under test. Lookups go by object name, so every name on the path,
// including the "(Clone)" suffix, has to match the running scene exactly.
constexpr const char* kSlots =
    "Game/CanvasCharacterSelection/WrpCharacterSelection/"
    "CharacterSelection(Clone)";

// Each test runs against the booted game: Unlock sets which places exist, TapSlot presses a slot
// through the UI driver, and List reads the popup that the press opened. The helpers fetch their
// objects anew on every call, so they keep working after slots or popups have been replaced.
class CharacterSelectionGameTest : public GameScreenFixture {
  protected:
    CharacterSelectionGameTest() { app.StepFrames(2); }

    // Dereferences the lookup result directly, so the scene must already hold the component when
    // this is called.
    CharacterSelection& selection() { return *driver.Get<CharacterSelection>(kSlots); }
    // The castle with these places unlocked, its slots made again.
    void Unlock(std::vector<int32_t> heroes, std::vector<int32_t> leaders,
                std::vector<int32_t> towers) {
        // The castle is a shared singleton. All three lists are overwritten, so a test's slot
        // count depends only on its own arguments and not on what a new game unlocks.
        GD_Castle& castle = GD_Castle::Instance();
        castle.HeroPlacesUnlocked = std::move(heroes);
        castle.LeaderPlacesUnlocked = std::move(leaders);
        castle.TowerPlacesUnlocked = std::move(towers);
        // Must come after the lists are assigned, because the slots are built from them.
        selection().ResetButtonSelection();
        app.StepFrames(2);
    }
    // The index is a position in the slot list, not a place number. Heroes come first, then
    // leaders, then towers: with heroes {1, 2, 3}, leader {1} and towers {1, 2}, index 4 is tower
    // place 1. An index past the end throws from at().
    void TapSlot(int32_t index) {
        driver.Tap(selection()
                       .buttonSelections()
                       .at(static_cast<size_t>(index))
                       .btnSelection->gameObject());
        // Gives the popups time to open or change before the test looks at them.
        app.StepSeconds(0.5);
    }
    // Null when no list popup is open, when it has no content yet, or when its content lacks the
    // component, so callers assert on the result before using it.
    ListCharacterStandIn* List() {
        PopupUICtrl* popup = selection().popupListCharacter();
        return popup && popup->ContentGO()
                   ? popup->ContentGO()->GetComponent<ListCharacterStandIn>()
                   : nullptr;
    }
};

TEST_F(CharacterSelectionGameTest, SlotsFollowHeroThenLeaderThenTowerPlacesOverEachPlace) {
    Unlock({1, 2, 3}, {1}, {1, 2});
    const auto& slots = selection().buttonSelections();
    const std::vector<std::pair<Type, int32_t>> want = {{Type::Hero, 1},  {Type::Hero, 2},
                                                        {Type::Hero, 3},  {Type::Leader, 1},
                                                        {Type::Tower, 1}, {Type::Tower, 2}};
    // Fatal on purpose: the loop below indexes slots by the size of want.
    ASSERT_EQ(slots.size(), want.size());
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slots[i].CharacterType, want[i].first);
        EXPECT_EQ(slots[i].Place, want[i].second);
        ASSERT_TRUE(slots[i].btnSelection);
        const engine::Vector3 place =
            want[i].first == Type::Hero
                ? GD_Castle::ConvertPositionToVector3ForHeroPlace(want[i].second)
            : want[i].first == Type::Leader
                ? GD_Castle::ConvertPositionToVector3ForLeaderPlace(want[i].second)
                : GD_Castle::ConvertPositionToVector3ForTowerPlace(want[i].second);
        // The places are world points while the buttons are laid out on screen, so the place is
        // projected through the main camera before the two are compared, with one unit of
        // tolerance per axis.
        const engine::Vector3 screen = camera->WorldToScreenPoint(place);
        const engine::Vector3 at = slots[i].btnSelection->transform().position();
        EXPECT_NEAR(at.x, screen.x, 1.0f) << "the slot sits over its place";
        EXPECT_NEAR(at.y, screen.y, 1.0f);
        EXPECT_EQ(driver.WhyNotTappable(slots[i].btnSelection->gameObject()), "");
    }
    // Making the slots again must not leave any of them selected.
    EXPECT_EQ(selection().CurrentSelection(), nullptr);
}

TEST_F(CharacterSelectionGameTest, APlaceOffTheSurfaceIsReportedAndTheOthersAreStillMade) {
    // Hero place 99 is the bad one. It still gets a slot, so the expected order is hero 1, hero
    // 99, tower 1.
    Unlock({1, 99}, {}, {1});
    const auto& slots = selection().buttonSelections();
    ASSERT_EQ(slots.size(), 3u);
    for (const auto& slot : slots) EXPECT_TRUE(slot.btnSelection);
    // The tower slot comes after the bad place, so this shows that the failure did not stop the
    // slots behind it.
    EXPECT_EQ(driver.WhyNotTappable(slots[2].btnSelection->gameObject()), "");
    const engine::Vector3 off = GD_Castle::ConvertPositionToVector3ForHeroPlace(99);
    // The message is compared whole, so the wording and the two decimals must match the game's
    // text. The coordinates come from the castle's own conversion rather than being written out
    // here.
    const std::string want = fmt::format("Cannot get word position. Pos = ({:.2f}, {:.2f}, {:.2f})",
                                         off.x, off.y, off.z);
    bool reported = false;
    // Searches all reports, since others may have been recorded before or after this one.
    for (const auto& report : engine::Sdk::Instance().crashReports().Reports())
        reported = reported || report.message == want;
    EXPECT_TRUE(reported) << want;
}

TEST_F(CharacterSelectionGameTest, ASlotOpensItsListAndOtherSlotsMoveTheSelection) {
    Unlock({1, 2, 3}, {1}, {1, 2});
    BaseCharacterManager* heroes = runner.gameManager().HeroManager();
    ASSERT_NE(heroes, nullptr);
    // A hero stands on a place of its own; the empty one is another.
    int32_t occupied = 0, empty = 0;
    // Keeps the first place of each kind. Zero can mean "not found" because the places tried start
    // at 1. With a hero on place 2 only, occupied becomes 2 and empty becomes 1.
    for (int32_t place : {1, 2, 3}) {
        if (heroes->HaveAnyCharacterOnPlace(place)) {
            if (!occupied) occupied = place;
        } else if (!empty) {
            empty = place;
        }
    }
    ASSERT_NE(occupied, 0) << "a new game has a hero on a place";
    ASSERT_NE(empty, 0);

    // Hero places 1 to 3 fill the first three slots in order, so place n sits at index n - 1.
    TapSlot(empty - 1);
    const auto* current = selection().CurrentSelection();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->CharacterType, Type::Hero);
    EXPECT_EQ(current->Place, empty);
    EXPECT_TRUE(current->btnSelection->IsSelected());
    // Both pointers are kept to tell later whether a popup was reused or replaced.
    PopupUICtrl* dim = selection().popupDimmed();
    PopupUICtrl* list = selection().popupListCharacter();
    ASSERT_NE(dim, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(driver.Exists(std::string(kPopup) + "PopupDimed(Clone)"));
    EXPECT_TRUE(driver.Exists(std::string(kPopup) + "PopupListCharacter(Clone)"));
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->characterType(), Type::Hero);
    EXPECT_FALSE(driver.CanTap(std::string(kHome) + "CastleContent/BtnBattle"))
        << "the dimming layer keeps the home screen from clicks";

    // Another hero place with a hero on it: the same list shows that hero.
    TapSlot(occupied - 1);
    EXPECT_EQ(selection().popupListCharacter(), list);
    EXPECT_EQ(List()->shownCharacterId(), heroes->GetCharacterInPlace(occupied)->CharacterId);
    // Selection is exclusive: choosing one slot has to release the previous one.
    EXPECT_FALSE(
        selection().buttonSelections()[static_cast<size_t>(empty - 1)].btnSelection->IsSelected());
    EXPECT_TRUE(selection()
                    .buttonSelections()[static_cast<size_t>(occupied - 1)]
                    .btnSelection->IsSelected());
    // Back to the empty one: the list stays as it was.
    TapSlot(empty - 1);
    EXPECT_EQ(selection().popupListCharacter(), list);
    // The current slot is now the empty place, yet the list is still expected to show the hero
    // from the occupied one.
    EXPECT_EQ(List()->shownCharacterId(), heroes->GetCharacterInPlace(occupied)->CharacterId);

    // A tower place replaces the list; the dimming stays.
    TapSlot(4);
    // The old pointer is only compared here, never dereferenced, as its popup has been replaced.
    EXPECT_NE(selection().popupListCharacter(), list);
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->characterType(), Type::Tower);
    EXPECT_EQ(selection().popupDimmed(), dim);
    // Place numbers restart for each type, so the fifth slot is place 1 again, this time of the
    // towers.
    EXPECT_EQ(selection().CurrentSelection()->Place, 1);

    // Closing the list ends the selection and the dimming.
    driver.Tap(std::string(kPopup) + "PopupListCharacter(Clone)/PopupPanel/BtnClose");
    // The popups must have finished closing before the checks below look for them by path.
    app.StepSeconds(1);
    EXPECT_EQ(selection().CurrentSelection(), nullptr);
    for (const auto& slot : selection().buttonSelections())
        EXPECT_FALSE(slot.btnSelection->IsSelected());
    EXPECT_FALSE(driver.Exists(std::string(kPopup) + "PopupDimed(Clone)"));
    EXPECT_FALSE(driver.Exists(std::string(kPopup) + "PopupListCharacter(Clone)"));
    EXPECT_TRUE(driver.CanTap(std::string(kHome) + "CastleContent/BtnBattle"));
}

TEST_F(CharacterSelectionGameTest, SlotsGoForABattleAndComeBackWithNewPlaces) {
    Unlock({1}, {1}, {});
    ASSERT_EQ(selection().buttonSelections().size(), 2u);
    driver.Tap(std::string(kHome) + "CastleContent/BtnBattle");
    app.StepSeconds(0.2);
    ASSERT_EQ(runner.gameManager().BattleState(), BattleState::GoingOn);
    EXPECT_FALSE(selection().gameObject()->activeInHierarchy());
    EXPECT_TRUE(selection().buttonSelections().empty());
    // Changed during the battle and without a call to ResetButtonSelection, so the extra slot can
    // only appear if the game rebuilds the slots itself on return.
    GD_Castle::Instance().HeroPlacesUnlocked = {1, 2};
    runner.gameManager().ExitBattle(Define::BattleEndStatus::GiveUp);
    // Leaving a battle takes a varying number of frames. The loop stops as soon as the state is
    // Ready, and the cap of 600 steps keeps a battle that never ends from hanging the test.
    for (int i = 0; i < 600 && runner.gameManager().BattleState() != BattleState::Ready; ++i)
        app.Step();
    app.StepFrames(3);
    EXPECT_TRUE(selection().gameObject()->activeInHierarchy());
    // Hero places 1 and 2 plus leader place 1 make three.
    EXPECT_EQ(selection().buttonSelections().size(), 3u) << "rebuilt with the new hero place";
}

}  // namespace
}  // namespace ramparion::app
