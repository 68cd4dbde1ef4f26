// The character screens in the booted game of a new player: the character list of a castle
// place, the detail popup (unlock, level-up, equip, take-off), the skill tree (unlock and reset
// by the branch rule) and the battlefield following them, through the real hit test; and
// pictures of the three screens.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameScreenFixture.h"
#include "battle/BaseCharacterController.h"
#include "battle/GameManager.h"
#include "battle/StatsModule.h"
#include "battle/managers/BaseCharacterManager.h"
#include "battle/skills/SkillManagerModule.h"
#include "data/config/DatabaseConfigManager.h"
#include "data/storage/dao/CharacterDAO.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Application.h"
#include "engine/render/FrontEnd.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/Helper.h"
#include "framework/popups/PopupManager.h"
#include "framework/popups/PopupPrefabs.h"
#include "framework/popups/PopupPreventClickManager.h"
#include "framework/popups/ReferencePopup.h"
#include "framework/tutorial/TutorialFocusButtonBuilder.h"
#include "framework/tutorial/TutorialManager.h"
#include "screens/characters/CharacterDetails.h"
#include "screens/characters/CharacterHelper.h"
#include "screens/characters/CharacterScreenContext.h"
#include "screens/characters/CharacterSkill.h"
#include "screens/characters/ListCharacter.h"
#include "screens/characters/SkillTree.h"
#include "screens/home/CharacterSelection.h"
#include "state/GD_Character.h"
#include "state/GD_Inventory.h"
#include "state/GD_Player.h"
#include "state/GD_Tutorial.h"

namespace ramparion::app {
namespace {

using Type = Define::CharacterType;

// Popups are found by node path under this wrapper, so renaming a node in a popup's hierarchy
// breaks the lookups here.
constexpr const char* kShell = "PopupWrapper(Clone)/ContentWrap/";
constexpr const char* kSlots =
    "Game/CanvasCharacterSelection/WrpCharacterSelection/CharacterSelection(Clone)";
// These strings are built at start-up in the order they are written, so a string must stay below
// the ones it is made from, as kSkillUnlock does below kSkill.
const std::string kList = std::string(kShell) + "PopupListCharacter(Clone)/PopupPanel/";
const std::string kDetails = std::string(kShell) + "PopupCharacterDetails(Clone)/PopupPanel/";
const std::string kSkill = std::string(kShell) + "PopupCharacterSkill(Clone)/PopupPanel/";
const std::string kSkillUnlock = kSkill + "CharacterSkillDetails/UnlockBlock/BtnUnlock";
// A new game: the fire mage on hero place 1, the knight on hero place 2.
constexpr int32_t kFireMage = 6;
constexpr int32_t kKnight = 9;
constexpr int32_t kArcher = 1;

// A character's state lives in three places that these tests compare: the record in GD_Character,
// the stored row read through CharacterDAO, and the unit held by the manager of its type. A setup
// that moves or levels a placed character has to change both the record and the unit, otherwise
// the screens and the battlefield start out of step. The helpers open the screens in the player's
// order: slot, list, row, details, tree.
class CharacterScreensTest : public GameScreenFixture {
  protected:
    using GameScreenFixture::StepUntil;
    using GameScreenFixture::Tap;

    static BaseCharacterManager& Manager(Type type) {
        return CharacterScreenContext::Manager(type);
    }
    // Gold and diamonds go through different calls, each taking a difference: 5000 wanted with 200
    // held passes 4800. Pass Gold or Diamond, since whatever is not Gold lands in the diamond
    // branch.
    static void SetResource(Define::Resource resource, int64_t amount) {
        GD_Inventory& inventory = GD_Inventory::Instance();
        const int32_t id = static_cast<int32_t>(resource);
        const int64_t change = amount - inventory.GetResource(id).Amount;
        if (resource == Define::Resource::Gold)
            inventory.ChangeGold(change, false);
        else
            inventory.ChangeDiamond(change, false);
    }
    static int64_t Owned(Define::Resource resource) {
        return GD_Inventory::Instance().GetResource(static_cast<int32_t>(resource)).Amount;
    }
    static const CharacterSORow& Row(int32_t id) {
        return DatabaseConfigManager::Instance().CharacterSO.GetById(id);
    }

    // The player scrolls the list until the row is in view, then taps it.
    void TapRow(int32_t id) {
        // The list popup must already be open, because its content is looked up here.
        ListCharacter* list =
            driver.Get<ListCharacter>(std::string(kShell) + "PopupListCharacter(Clone)");
        // The tap goes through the real hit test, so a row outside the view could not be reached.
        Helper::ScrollViewCenterOnItem(*list->scrollView,
                                       *engine::RectTransform::Of(list->Row(id)->gameObject()));
        // One frame between the scroll and the tap, so that the tap meets the row at its new
        // position.
        app.Step();
        Tap(RowPath(id));
    }
    // Taps a node directly. The using declarations at the top of the class keep the fixture's
    // version for paths visible, which this overload would otherwise hide.
    void Tap(engine::GameObject* node) {
        driver.Tap(node);
        app.StepSeconds(0.12);
    }
    // Gives the fixture's two-argument version a limit of 600 steps. The call inside picks that
    // version by its argument count and does not recurse.
    bool StepUntil(const std::function<bool()>& done) { return StepUntil(done, 600); }

    CharacterSelection& Selection() { return *driver.Get<CharacterSelection>(kSlots); }
    // A tap on the slot over a castle place: the place selected and the list of its kind opened.
    ListCharacter* OpenList(Type type, int32_t place) {
        // The slots may not have been built in the first frame, so up to ten frames are given to
        // them.
        for (int i = 0; i < 10 && Selection().buttonSelections().empty(); ++i) app.Step();
        for (const auto& slot : Selection().buttonSelections()) {
            if (slot.CharacterType != type || slot.Place != place) continue;
            driver.Tap(slot.btnSelection->gameObject());
            // Half a second lets the list open, and with it the details of a character that stands
            // on the place.
            app.StepSeconds(0.5);
            return driver.Get<ListCharacter>(std::string(kShell) + "PopupListCharacter(Clone)");
        }
        // Records a failure without stopping the test, so a caller goes on with a null list. The
        // type and the place must name a slot that exists.
        ADD_FAILURE() << "no slot over place " << place;
        return nullptr;
    }
    std::string RowPath(int32_t id) const {
        return kList + "ScrollView/Content/Character" + std::to_string(id);
    }
    CharacterDetails* Details() {
        return driver.Get<CharacterDetails>(std::string(kShell) + "PopupCharacterDetails(Clone)");
    }
    bool DetailsOpen() const {
        return driver.Exists(std::string(kShell) + "PopupCharacterDetails(Clone)");
    }
    CharacterSkill* SkillPopup() {
        return driver.Get<CharacterSkill>(std::string(kShell) + "PopupCharacterSkill(Clone)");
    }
    // A failed ASSERT leaves this helper and not the test that called it.
    void CloseDetails() {
        Tap(kDetails + "BtnClose");
        app.StepSeconds(1);
        ASSERT_FALSE(DetailsOpen());
    }
    // The list of hero place 1, its first details closed, then the details of `id` from its row.
    CharacterDetails* OpenDetails(int32_t id, int32_t place = 1) {
        OpenList(Type::Hero, place);
        // On an occupied place the list opens the details of the character there by itself. They
        // would lie over the list, so they go before the wanted row is tapped.
        if (DetailsOpen()) CloseDetails();
        TapRow(id);
        app.StepSeconds(0.5);
        return Details();
    }
    // The skill tree of `id` from its detail popup, with the layout loaded.
    CharacterSkill* OpenTree(int32_t id) {
        OpenDetails(id);
        Tap(kDetails + "Buttons/BtnSkill");
        CharacterSkill* popup = SkillPopup();
        // The layout arrives some frames after the popup, so skillTree is empty at first. EXPECT
        // is used because an ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(StepUntil([&] { return popup->skillTree.get() != nullptr; }));
        app.StepSeconds(0.3);
        return popup;
    }
    // The tree popup as the detail popup opens it, without the details.
    PopupUICtrl* ShowTree(int32_t id, bool owned) {
        PopupUICtrl* popup = ReferencePopup::Show(CharacterSkill::kAddress);
        // The content gets its character after the shell is shown, and owned is handed in by the
        // caller, not looked up here.
        ReferencePopup::ContentOf<CharacterSkill>(popup)->Init(id, owned);
        app.StepSeconds(0.3);
        return popup;
    }
    void PlayHeroSkillTutorial(int32_t character);
    void TapNode(CharacterSkill* popup, int32_t skill) {
        // Node may find nothing for a skill that is not in this tree. The check ends this helper
        // before the null node is used.
        SkillNode* node = popup->skillTree->Node(skill);
        ASSERT_NE(node, nullptr) << "skill " << skill;
        Tap(node->gameObject());
    }
    // Selecting the node is part of the answer, since the unlock button speaks for the selected
    // skill. The skill stays selected, so a tap on the button after a true result unlocks this
    // very one.
    bool OffersUnlock(CharacterSkill* popup, int32_t skill) {
        TapNode(popup, skill);
        return driver.CanTap(kSkillUnlock);
    }
    // Leaves the character owned with exactly the given skills, whatever it had before: the reset
    // clears the old ones and the loop adds the new ones in their order. Own(kKnight, {50, 51})
    // ends with those two. It puts nobody on a castle place.
    static void Own(int32_t id, std::vector<int32_t> skills) {
        GD_Character& characters = GD_Character::Instance();
        if (!characters.Find(id)) characters.Unlock(id, Row(id).Type);
        characters.ResetSkill(id);
        for (int32_t skill : skills) characters.UnlockSkill(skill);
    }
    // Reads the stored rows and not the record in memory. An empty result stands both for a
    // character without skills and for one that has no row.
    static std::vector<int32_t> StoredSkills(int32_t id) {
        DiskData::CharacterDAO dao;
        for (const auto& row : dao.GetAll())
            if (row->Id == id) return row->Skills;
        return {};
    }
    // Three outcomes: -1 when the character has no row and so is not owned, 0 when it is owned but
    // stands nowhere, and otherwise its place.
    static int32_t StoredPlace(int32_t id) {
        DiskData::CharacterDAO dao;
        for (const auto& row : dao.GetAll())
            if (row->Id == id) return row->Place;
        return -1;
    }
    // Asks the manager's units, not the records, and gives 0 for an empty place. The check comes
    // first so that no unit is read from an empty place.
    static int32_t OnPlace(Type type, int32_t place) {
        BaseCharacterManager& manager = Manager(type);
        return manager.HaveAnyCharacterOnPlace(place)
                   ? manager.GetCharacterInPlace(place)->CharacterId
                   : 0;
    }
    std::string Text(const std::string& path) { return driver.Get<engine::Text>(path)->text(); }

    // Screen points are y-up; the picture's rows go down.
    static engine::Color ColourAt(SDL_Surface* rgba, engine::Vector2 at) {
        // Turns the y axis round: a point at y 0 lies on the picture's last row, kHeight - 1.
        const int x = static_cast<int>(at.x), y = kHeight - 1 - static_cast<int>(at.y);
        // A point outside would read memory beyond the pixels, so it becomes a test failure with a
        // default colour.
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) {
            ADD_FAILURE() << "(" << at.x << ", " << at.y << ") is off the picture";
            return {};
        }
        // Rows are pitch bytes apart, which can be more than four times the width. Each pixel
        // takes four bytes with red, green and blue first, and the fourth is not read.
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + 4 * x;
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    engine::Vector2 CentreOf(engine::GameObject* node) {
        // Brings the layout up to date first, so that a node moved or scrolled since the last
        // frame is measured where it now belongs.
        engine::CanvasSystem::Current().UpdateLayout();
        return driver.CenterOf(node);
    }
};

TEST_F(CharacterScreensTest, TheListShowsTheKindInListOrderAndOpensAtTheCharacterOnThePlace) {
    ListCharacter* list = OpenList(Type::Hero, 1);
    std::vector<int32_t> shown;
    for (const auto& row : list->characterRows) shown.push_back(row->CharacterId);
    std::vector<int32_t> heroes;
    // The expected order comes from the table itself, so adding a hero there does not break this
    // test.
    for (const auto& row : DatabaseConfigManager::Instance().CharacterSO.Rows())
        if (row.Type == Type::Hero) heroes.push_back(row.Id);
    // A stable sort keeps rows with the same OrderInList in table order, and the screen is held to
    // that order too.
    std::stable_sort(heroes.begin(), heroes.end(),
                     [](int32_t a, int32_t b) { return Row(a).OrderInList < Row(b).OrderInList; });
    EXPECT_EQ(shown, heroes);
    EXPECT_EQ(Text(kList + "Header/TxtHeader"), "Heroes");

    ASSERT_TRUE(DetailsOpen()) << "the fire mage stands on place 1";
    EXPECT_EQ(Details()->characterId, kFireMage);
    ASSERT_EQ(list->centerCharacterRow.get(), list->Row(kFireMage));
    const engine::Vector2 row = CentreOf(list->Row(kFireMage)->gameObject());
    const engine::Vector2 view = CentreOf(driver.Find(kList + "ScrollView"));
    EXPECT_NEAR(row.y, view.y, 2) << "its row is scrolled to the middle";

    // The two owned heroes show the mark, the level and no price; a locked one its price.
    EXPECT_TRUE(list->Row(kFireMage)->IsEquipped());
    // The mark means standing on any castle place, not on the selected one.
    EXPECT_TRUE(list->Row(kKnight)->IsEquipped()) << "the knight stands on another place";
    EXPECT_FALSE(list->Row(kArcher)->IsEquipped());
    EXPECT_TRUE(list->Row(kArcher)->ShowsPrice());
    EXPECT_FALSE(list->Row(kFireMage)->ShowsPrice());
    EXPECT_EQ(Text(RowPath(kArcher) + "/PriceBlock/TxtGoldToUnlock"), "1,000");
}

TEST_F(CharacterScreensTest, AnEmptyPlaceOpensNoDetailsAndDoesNotScroll) {
    // The unit and the record are taken off separately. With just one of them changed, the
    // battlefield and the saved place would disagree.
    Manager(Type::Hero).TakeOff(kKnight, 2);
    GD_Character::Instance().TakeOff(kKnight, Type::Hero);
    ListCharacter* list = OpenList(Type::Hero, 2);
    EXPECT_FALSE(DetailsOpen());
    EXPECT_FALSE(list->centerCharacterRow);
    // A normalized y of 1 is the top of the scroll range.
    EXPECT_NEAR(list->scrollView->normalizedPosition().y, 1, 1e-4) << "still at the top";
}

TEST_F(CharacterScreensTest, ALockedCharacterUnlockedWithExactGoldIsEquippedOnTheSelectedPlace) {
    // The exact price is the boundary case: it must be enough, and it leaves 0.
    SetResource(Define::Resource::Gold, Row(kArcher).GoldToUnlock);
    CharacterDetails* details = OpenDetails(kArcher);
    EXPECT_EQ(Text(kDetails + "Header/Level/TxtLv"), "Lv. 1");
    // Stats worked out apart from the screen, for a level 1 archer without skills and without a
    // unit. The details of a locked character have to show these same numbers.
    const StatsModule levelOne(nullptr, GameData::Character(kArcher, 1, 0, Type::Hero, {}));
    EXPECT_EQ(Text(kDetails + "Stats/DMG/Value/Txt"), Character::Helper::WholeText(levelOne.DMG()));
    EXPECT_EQ(Text(kDetails + "Stats/HP/Value/Txt"),
              Character::Helper::WholeText(levelOne.FullHP()));
    EXPECT_EQ(details->characterDetails_Skill->skillFilterItems.size(), 1u) << "its first skill";
    // These three belong to owned characters, so a locked one must not offer them.
    for (const char* hidden : {"BtnLevelUp", "BtnEquip", "BtnTakeOff"})
        EXPECT_FALSE(driver.CanTap(kDetails + "Buttons/" + hidden)) << hidden;
    EXPECT_TRUE(driver.CanTap(kDetails + "Buttons/BtnSkill"));
    EXPECT_EQ(details->btnUnlock->Amount(), Row(kArcher).GoldToUnlock);

    Tap(kDetails + "Buttons/BtnUnlock");
    // Unlocking goes on to equip, and the unit arrives some frames later, so the place is polled.
    ASSERT_TRUE(StepUntil([&] { return OnPlace(Type::Hero, 1) == kArcher; }));
    app.StepSeconds(1);
    EXPECT_EQ(Owned(Define::Resource::Gold), 0);
    EXPECT_FALSE(DetailsOpen()) << "the popup closes after the equip";
    EXPECT_EQ(StoredPlace(kArcher), 1);
    // The fire mage stays owned with place 0, where -1 would mean that its row is gone.
    EXPECT_EQ(StoredPlace(kFireMage), 0) << "the fire mage stepped off";
    EXPECT_EQ(GD_Character::Instance().Find(kArcher)->Level(), 1);
    ListCharacter* list =
        driver.Get<ListCharacter>(std::string(kShell) + "PopupListCharacter(Clone)");
    EXPECT_TRUE(list->Row(kArcher)->IsEquipped());
    EXPECT_FALSE(list->Row(kArcher)->ShowsPrice());
    EXPECT_EQ(Text(RowPath(kArcher) + "/Level/Txt"), "1");
    EXPECT_FALSE(list->Row(kFireMage)->IsEquipped()) << "the mark moved";
    // Each request for the click blocker has to be given back, or the screen would stay deaf to
    // taps after the equip.
    EXPECT_EQ(PopupPreventClickManager::Instance().RequestShowCount(), 0);
    // Counts the matching analytics records, because the event has to be reported once and not
    // again by the equip that follows.
    int unlocks = 0;
    for (const auto& record : engine::Sdk::Instance().levelAnalytics().Records())
        if (record.call == "report_event" && record.name == "character_unlock") ++unlocks;
    EXPECT_EQ(unlocks, 1);
}

TEST_F(CharacterScreensTest, TooLittleGoldShowsTheMessageAndChangesNothing) {
    // One coin short of the price is the nearest amount that has to be refused.
    SetResource(Define::Resource::Gold, Row(kArcher).GoldToUnlock - 1);
    OpenDetails(kArcher);
    Tap(kDetails + "Buttons/BtnUnlock");
    app.StepSeconds(0.5);
    EXPECT_TRUE(driver.Exists(std::string(kShell) + "Message(Clone)"));
    EXPECT_EQ(Owned(Define::Resource::Gold), Row(kArcher).GoldToUnlock - 1);
    // A null record and a stored place of -1 together show that the archer is owned neither in
    // memory nor on disk.
    EXPECT_EQ(GD_Character::Instance().Find(kArcher), nullptr);
    EXPECT_EQ(StoredPlace(kArcher), -1);
    EXPECT_TRUE(DetailsOpen());
}

TEST_F(CharacterScreensTest, AnUnlockThatFailsAfterPayingStoresAndSpendsNothing) {
    SetResource(Define::Resource::Gold, 5000);
    // The details are opened while the table is still whole, since they show the archer's first
    // skill. The rows are removed after that.
    CharacterDetails* details = OpenDetails(kArcher);
    // The unlock cannot give the archer its first skill once the table has lost it.
    auto& skills = DatabaseConfigManager::Instance().CharacterSkillSO;
    // This is a copy, so it outlives the erase below and can be put back.
    const auto rows = skills.Rows();
    auto& mutableRows = skills.MutableRows();
    mutableRows.erase(std::remove_if(mutableRows.begin(), mutableRows.end(),
                                     [](const auto& row) { return row.CharacterId == kArcher; }),
                      mutableRows.end());
    // The handler is called directly so that its exception reaches this check.
    EXPECT_THROW(details->OnBtnUnlockClick(), std::out_of_range);
    // The table is shared by the whole process. Without putting the rows back, later reads would
    // find no skills for the archer.
    skills.SetRows(rows);
    EXPECT_EQ(Owned(Define::Resource::Gold), 5000) << "the price is given back in memory";
    // First the amount in memory was checked. Loading again shows that the stored one was not
    // lowered either.
    GD_Inventory::Instance().LoadFromDb();
    EXPECT_EQ(Owned(Define::Resource::Gold), 5000) << "and was never stored";
    EXPECT_EQ(StoredPlace(kArcher), -1);
    EXPECT_FALSE(details->IsCharacterUnlocked());
}

TEST_F(CharacterScreensTest, TheLastLevelUpReadsMaxAndHidesTheButtonWhileReopeningShowsTheNumber) {
    GD_Character& characters = GD_Character::Instance();
    // The last row of the level table carries the highest level that can be reached.
    const int32_t last = [] {
        const auto& rows = DatabaseConfigManager::Instance().CharacterLevelUpSO.Rows();
        return rows.back().MaxLevel;
    }();
    // The record and the unit on place 1 are both raised to one level below the last, so that one
    // tap reaches the end.
    characters.UpdateLevel(kFireMage, last - 1, Type::Hero);
    Manager(Type::Hero).LevelUp(kFireMage, 1, last - 1);
    const int64_t price = characters.GetGoldNeedForLevelUp(last - 1);
    // Five more than the price, so that the 5 left over shows that exactly the price was taken.
    SetResource(Define::Resource::Gold, price + 5);
    OpenList(Type::Hero, 1);
    ASSERT_TRUE(DetailsOpen());
    CharacterDetails* details = Details();
    EXPECT_EQ(details->btnLevelUp->Amount(), price);
    // Kept as a number, because the unit's stats change in place with the level-up.
    const float before = Manager(Type::Hero).GetCharacterInPlace(1)->StatsModule()->DMG();
    Tap(kDetails + "Buttons/BtnLevelUp");
    EXPECT_EQ(Text(kDetails + "Header/Level/TxtLv"), "Lv. MAX");
    EXPECT_FALSE(driver.CanTap(kDetails + "Buttons/BtnLevelUp"));
    EXPECT_EQ(Owned(Define::Resource::Gold), 5);
    EXPECT_EQ(characters.Find(kFireMage)->Level(), last);
    EXPECT_GT(Manager(Type::Hero).GetCharacterInPlace(1)->StatsModule()->DMG(), before);
    // The screen's text is compared with the stats the popup holds now, so a label left at the old
    // level fails.
    EXPECT_EQ(Text(kDetails + "Stats/DMG/Value/Txt"),
              Character::Helper::WholeText(details->ShownStats().DMG()));
    EXPECT_EQ(Text(RowPath(kFireMage) + "/Level/Txt"), std::to_string(last));
    // Reads the stored rows, to show that the new level was saved and not just held in memory.
    DiskData::CharacterDAO dao;
    for (const auto& row : dao.GetAll())
        if (row->Id == kFireMage) {
            EXPECT_EQ(row->Level, last);
        }

    CloseDetails();
    TapRow(kFireMage);
    app.StepSeconds(0.5);
    // MAX appears at the moment of the last level-up. When the details are opened again, the same
    // level is written as a number.
    EXPECT_EQ(Text(kDetails + "Header/Level/TxtLv"), "Lv. " + std::to_string(last));
}

TEST_F(CharacterScreensTest, LevellingACharacterOnAnotherPlaceUpdatesItsUnitThere) {
    SetResource(Define::Resource::Gold, 100000);
    // The knight stands on place 2 while place 1 is selected. The details therefore offer to equip
    // it here and do not offer to take it off.
    OpenDetails(kKnight, 1);
    EXPECT_TRUE(driver.CanTap(kDetails + "Buttons/BtnEquip")) << "it stands on place 2";
    EXPECT_FALSE(driver.CanTap(kDetails + "Buttons/BtnTakeOff"));
    BaseCharacterController* unit = Manager(Type::Hero).GetCharacterInPlace(2);
    const float before = unit->StatsModule()->FullHP();
    Tap(kDetails + "Buttons/BtnLevelUp");
    EXPECT_EQ(GD_Character::Instance().Find(kKnight)->Level(), 2);
    // The health is read from place 2, where the unit stands. Levelling that looked at the
    // selected place would have reached the fire mage instead.
    EXPECT_GT(Manager(Type::Hero).GetCharacterInPlace(2)->StatsModule()->FullHP(), before);
}

TEST_F(CharacterScreensTest, EquipMovesAUnitFromAnotherPlaceAndTakeOffEmptiesThePlace) {
    // The pointer is kept to show below that the same unit was moved and no second one was made.
    BaseCharacterController* knight = Manager(Type::Hero).GetCharacterInPlace(2);
    OpenDetails(kKnight, 1);
    Tap(kDetails + "Buttons/BtnEquip");
    ASSERT_TRUE(StepUntil([&] { return !DetailsOpen(); }));
    EXPECT_EQ(Manager(Type::Hero).GetCharacterInPlace(1), knight) << "moved, not a new unit";
    // A move has to empty the old place, or the knight would stand on the castle twice.
    EXPECT_FALSE(Manager(Type::Hero).HaveAnyCharacterOnPlace(2));
    EXPECT_EQ(StoredPlace(kKnight), 1);
    // The fire mage had place 1 and has to give way to the knight.
    EXPECT_EQ(StoredPlace(kFireMage), 0);
    ListCharacter* list =
        driver.Get<ListCharacter>(std::string(kShell) + "PopupListCharacter(Clone)");
    EXPECT_FALSE(list->Row(kFireMage)->IsEquipped());
    EXPECT_TRUE(list->Row(kKnight)->IsEquipped());

    // The list is still open with place 1 selected, so the row leads to the knight's details
    // again, now with the take-off button.
    TapRow(kKnight);
    app.StepSeconds(0.5);
    Tap(kDetails + "Buttons/BtnTakeOff");
    app.StepSeconds(1);
    EXPECT_FALSE(DetailsOpen());
    EXPECT_FALSE(Manager(Type::Hero).HaveAnyCharacterOnPlace(1));
    EXPECT_EQ(StoredPlace(kKnight), 0);
    EXPECT_FALSE(list->Row(kKnight)->IsEquipped());
}

TEST_F(CharacterScreensTest, AnAwaitedEquipHoldsTheBlockerAndSurvivesASecondTapAndAClose) {
    // Owned but standing nowhere, so the details offer the equip and the unit has to be loaded.
    Own(kArcher, {1});
    CharacterDetails* details = OpenDetails(kArcher);
    ASSERT_TRUE(driver.CanTap(kDetails + "Buttons/BtnEquip"));
    PopupPreventClickManager& blocker = PopupPreventClickManager::Instance();
    // The handler is called directly because the blocker would hold back a second real tap. Forget
    // lets the work run on without anyone waiting for it.
    details->OnBtnEquipClick().Forget();
    EXPECT_TRUE(details->IsEquipping()) << "the unit's template loads on a later frame";
    EXPECT_EQ(blocker.RequestShowCount(), 1);
    details->OnBtnEquipClick().Forget();
    // The count stays at 1. A second request would need a second release, and a second run could
    // create another unit.
    EXPECT_EQ(blocker.RequestShowCount(), 1) << "a second tap starts nothing";
    // The popup is destroyed while the unit is still loading. The equip must finish without it,
    // including the saved place and the release of the blocker.
    PopupUICtrl::Enclosing(details->gameObject())->DestroyPopup();
    app.StepSeconds(1);
    EXPECT_FALSE(DetailsOpen());
    EXPECT_EQ(OnPlace(Type::Hero, 1), kArcher);
    const auto& units = Manager(Type::Hero).Characters();
    // Entries can be empty, so they are tested before the id is read. Exactly one archer shows
    // that the second call made no copy.
    EXPECT_EQ(std::count_if(units.begin(), units.end(),
                            [](const auto& u) { return u && u->CharacterId == kArcher; }),
              1);
    EXPECT_EQ(StoredPlace(kArcher), 1) << "the record follows the unit";
    EXPECT_EQ(blocker.RequestShowCount(), 0);
}

TEST_F(CharacterScreensTest, ACharacterThatCanNotLevelUpNeverShowsTheButton) {
    // The index is the id minus one, so 6 gives index 5. That holds while the table lists its ids
    // from 1 without gaps.
    DatabaseConfigManager::Instance().CharacterSO.MutableRows()[kFireMage - 1].CanNotLevelUp = true;
    ASSERT_EQ(Row(kFireMage).Id, kFireMage);
    OpenList(Type::Hero, 1);
    ASSERT_TRUE(DetailsOpen());
    EXPECT_FALSE(driver.CanTap(kDetails + "Buttons/BtnLevelUp"));
    // The unit stands on the selected place, so taking it off is still offered. The flag hides the
    // level-up button alone.
    EXPECT_TRUE(driver.CanTap(kDetails + "Buttons/BtnTakeOff"));
}

TEST_F(CharacterScreensTest, TheArchersTreeFollowsItsBranchesAndColoursTheLineOfAnUnlock) {
    // Skills 1 and 2 put the archer on one of two branches that part after 1 and meet again at 4.
    Own(kArcher, {1, 2});
    SetResource(Define::Resource::Diamond, 10000);
    CharacterSkill* popup = OpenTree(kArcher);
    SkillTree& tree = *popup->skillTree;
    EXPECT_TRUE(tree.Node(1)->IsUnlocked());
    EXPECT_TRUE(tree.Node(2)->IsUnlocked());
    EXPECT_FALSE(tree.Node(3)->IsUnlocked());
    // A line is coloured when the skills at both its ends are unlocked, which holds for 1-2 and
    // not for 1-3.
    EXPECT_EQ(SkillTree::LineColor(*tree.Link(1, 2)), SkillTree::lineColorUnlock);
    EXPECT_EQ(SkillTree::LineColor(*tree.Link(1, 3)), SkillTree::lineColorNotUnlock);

    EXPECT_FALSE(OffersUnlock(popup, 3)) << "3 lies on the other branch";
    EXPECT_FALSE(OffersUnlock(popup, 5)) << "4 comes first";
    // This call also leaves skill 4 selected, so the tap on the button below buys that one.
    ASSERT_TRUE(OffersUnlock(popup, 4));
    const int64_t price =
        DatabaseConfigManager::Instance().CharacterSkillSO.GetById(4).DiamondUnlock;
    Tap(kSkillUnlock);
    EXPECT_EQ(Owned(Define::Resource::Diamond), 10000 - price);
    EXPECT_EQ(StoredSkills(kArcher), (std::vector<int32_t>{1, 2, 4}));
    // The skill stays selected after the purchase, and an unlocked skill must not be offered
    // again.
    EXPECT_FALSE(driver.CanTap(kSkillUnlock));
    EXPECT_EQ(SkillTree::LineColor(*tree.Link(2, 4)), SkillTree::lineColorUnlock);
    // Skill 4 is now unlocked but 3 is not, so the line between them keeps its locked colour.
    EXPECT_EQ(SkillTree::LineColor(*tree.Link(3, 4)), SkillTree::lineColorNotUnlock)
        << "its upper skill is locked";
    EXPECT_TRUE(OffersUnlock(popup, 5));
    // The order within the branch still holds: 5 is open after 4, while 6 has to wait for 5.
    EXPECT_FALSE(OffersUnlock(popup, 6));
    // Three skills are unlocked now, so the reset has its price of 50. With fewer than two it
    // costs nothing.
    EXPECT_EQ(popup->btnReset->Amount(), 50);
}

TEST_F(CharacterScreensTest, AResetOfFewerThanTwoSkillsIsFreeAndLeavesOnlyBranchStartsOpen) {
    // With no diamonds at all, a reset that asked for any could not go through.
    SetResource(Define::Resource::Diamond, 0);
    CharacterSkill* popup = OpenTree(kFireMage);
    ASSERT_TRUE(driver.CanTap(kSkill + "BtnReset"));
    EXPECT_EQ(popup->btnReset->Amount(), 0);
    Tap(kSkill + "BtnReset");
    // The skills have to be gone from the stored row as well as from the record in memory.
    EXPECT_TRUE(StoredSkills(kFireMage).empty());
    EXPECT_TRUE(GD_Character::Instance().Find(kFireMage)->Skills.empty());
    for (const auto& node : popup->skillTree->skillNodes) EXPECT_FALSE(node->IsUnlocked());
    for (const auto& link : popup->skillTree->SkillLinks)
        EXPECT_EQ(SkillTree::LineColor(link), SkillTree::lineColorNotUnlock);
    // Even the first skill is given up by the reset, and it is the one skill that can be bought
    // next. The two after it stay closed.
    EXPECT_TRUE(OffersUnlock(popup, 30)) << "the first skill of every branch";
    EXPECT_FALSE(OffersUnlock(popup, 31));
    EXPECT_FALSE(OffersUnlock(popup, 36));
    EXPECT_EQ(Owned(Define::Resource::Diamond), 0);

    // Closing the tree closes the details; the list row shows the first skill row again.
    Tap(kSkill + "BtnClose");
    app.StepSeconds(1);
    EXPECT_FALSE(DetailsOpen());
    ListCharacter* list =
        driver.Get<ListCharacter>(std::string(kShell) + "PopupListCharacter(Clone)");
    // With no skill unlocked the row falls back to the character's first one, 30.
    EXPECT_EQ(list->Row(kFireMage)->skillId, 30);
}

TEST_F(CharacterScreensTest, ResetAndUnlockOfAUnitOnAnotherPlaceReachItThere) {
    SetResource(Define::Resource::Diamond, 10000);
    Own(kKnight, {50, 51});
    BaseCharacterManager& heroes = Manager(Type::Hero);
    BaseCharacterController* knight = heroes.GetCharacterInPlace(2);
    // Collects the manager's events in the order they arrive, each with its skill, its place and
    // whether it named the unit fetched above.
    std::vector<std::string> told;
    auto unlocks = heroes.OnCharacterUnlockSkill.Subscribe(
        [&](BaseCharacterController* unit, int32_t place, int32_t skill) {
            told.push_back("unlock " + std::to_string(skill) + " on " + std::to_string(place) +
                           (unit == knight ? " (knight)" : ""));
        });
    auto resets = heroes.OnCharacterResetSkill.Subscribe([&](BaseCharacterController* unit,
                                                             int32_t place) {
        told.push_back("reset on " + std::to_string(place) + (unit == knight ? " (knight)" : ""));
    });
    CharacterSkill* popup = OpenTree(kKnight);
    // The popup's own link to a unit covers the selected place, 1. It is empty here, so the unit
    // has to be reached by way of its real place.
    EXPECT_FALSE(popup->characterOnMap) << "it stands on place 2, not the selected place";
    ASSERT_TRUE(OffersUnlock(popup, 53));
    Tap(kSkillUnlock);
    Tap(kSkill + "BtnReset");
    // Comparing the whole list checks the order, the place and the count together: a second event,
    // or one for place 1, would fail.
    EXPECT_EQ(told, (std::vector<std::string>{"unlock 53 on 2 (knight)", "reset on 2 (knight)"}));
    // Both payments are in the sum: the price of skill 53 from the table and then 50 for the reset
    // of three skills.
    EXPECT_EQ(
        Owned(Define::Resource::Diamond),
        10000 - DatabaseConfigManager::Instance().CharacterSkillSO.GetById(53).DiamondUnlock - 50);
    EXPECT_TRUE(StoredSkills(kKnight).empty());
}

TEST_F(CharacterScreensTest, NoResetForCharacterThirteenSingleBranchOrLockedCharacters) {
    struct Case {
        int32_t id;
        bool own;
    };
    OpenList(Type::Hero, 1);
    // Three owned characters and one locked, which reach the missing reset button for different
    // reasons. The flag goes both into the setup and into the popup.
    for (const Case c : {Case{13, true}, Case{21, true}, Case{19, true}, Case{2, false}}) {
        SCOPED_TRACE(c.id);
        // The empty list leaves the character owned without skills, so unlocked skills play no
        // part in the result.
        if (c.own) Own(c.id, {});
        PopupUICtrl* shell = ShowTree(c.id, c.own);
        EXPECT_FALSE(driver.CanTap(kSkill + "BtnReset"));
        CharacterSkill* popup = ReferencePopup::ContentOf<CharacterSkill>(shell);
        ASSERT_TRUE(popup->skillTree);
        if (!c.own) {
            for (const auto& node : popup->skillTree->skillNodes) {
                EXPECT_FALSE(node->IsUnlocked());
                // Every node is selected in turn, because the button's state belongs to the
                // selected skill. A locked character must offer none, not even a first skill.
                EXPECT_FALSE(OffersUnlock(popup, node->CharacterSkill));
            }
            // Bow master's first skill is auto-active: its times and text still show.
            TapNode(popup, 7);
            EXPECT_TRUE(driver.Find(kSkill + "CharacterSkillDetails/Countdown")->activeSelf());
            EXPECT_FALSE(Text(kSkill + "CharacterSkillDetails/Desc/Txt").empty());
        }
        // The paths name the popup and not the character, so the old one has to be gone before the
        // next round looks them up.
        shell->DestroyPopup();
        app.StepSeconds(1);
    }
}

TEST_F(CharacterScreensTest, SkillTextsTakeAbsoluteValuesAndStatsRoundHalvesToEven) {
    auto& values = DatabaseConfigManager::Instance().CharacterSkillValueSO;
    // A copy of the rows, to put back after the added ones have been used.
    std::vector<CharacterSkillValueSORow> rows = values.Rows();
    // Adds a value row for skill 1 to the shared table. The key is the name that stands between
    // braces in a text.
    auto add = [&](std::string key, std::string value) {
        CharacterSkillValueSORow row;
        row.SkillId = 1;
        row.Key = std::move(key);
        row.Value = std::move(value);
        values.MutableRows().push_back(row);
    };
    add("Minus", "-5");
    add("Word", "abc");
    add("Long", "2.25");
    // The minus sign is dropped, a word stays as it is, and 2.25 becomes 2.3 with one decimal.
    // Minus stands there twice to show that every occurrence is replaced.
    EXPECT_EQ(Character::Helper::SkillDesc("{Minus} {Word} {Long} {Minus}", 1), "5 abc 2.3 5");
    // The added rows must go again, since the table outlives this test.
    values.SetRows(rows);

    struct Case {
        float value;
        const char* whole;
    };
    // Halves go to the even neighbour: 2.5 gives 2 while 3.5 gives 4, and -2.5 gives -2. The other
    // two values are no halves and round as usual.
    for (const Case c : {Case{2.5f, "2"}, Case{3.5f, "4"}, Case{-2.5f, "-2"}, Case{14.015f, "14"},
                         Case{0.49f, "0"}})
        EXPECT_EQ(Character::Helper::WholeText(c.value), c.whole) << c.value;
    // Three decimals are the most that is shown, and zeros at the end are dropped: 1.2 stays 1.2,
    // and 0.83349 is cut to 0.833.
    EXPECT_EQ(Character::Helper::ThreeDecimalsText(1.2f), "1.2");
    EXPECT_EQ(Character::Helper::ThreeDecimalsText(0.83349f), "0.833");
    EXPECT_EQ(Character::Helper::FloatText(50), "50");
}

TEST_F(CharacterScreensTest, APassiveSkillWithoutTimesHidesTheTimeBlock) {
    // The knight's 52 is passive; its first skill 50 is too in the new game's tables.
    const auto& skills = DatabaseConfigManager::Instance().CharacterSkillSO;
    // 0 stands for nothing found. The check after the loop keeps the test from running on with a
    // skill that does not exist.
    int32_t passive = 0;
    for (const auto& row : skills.Rows())
        if (row.CharacterId == kKnight && row.ActivateType == Define::SkillActivateType::Passive) {
            passive = row.Id;
            break;
        }
    ASSERT_NE(passive, 0);
    Own(kKnight, {50});
    // Written straight into the record in memory, past the unlock order, so that the passive skill
    // is the one the details show.
    GD_Character::Instance().Find(kKnight)->Skills = {passive};
    OpenDetails(kKnight);
    EXPECT_FALSE(driver.Find(kDetails + "CharacterDetails_Skill/WrpSkillDetails/WrpCountdown")
                     ->activeSelf());
}

TEST_F(CharacterScreensTest, ABattleAfterAnUnlockFightsWithTheNewCharacterOnItsPlace) {
    SetResource(Define::Resource::Gold, Row(kArcher).GoldToUnlock);
    OpenDetails(kArcher);
    Tap(kDetails + "Buttons/BtnUnlock");
    // The details close once the equip is done, so the unit is on its place from here on.
    ASSERT_TRUE(StepUntil([&] { return !DetailsOpen(); }));
    // The list is still open over the home screen and would catch the tap on the battle button.
    for (auto* popup : PopupManager::Instance().Popups()) popup->DestroyPopup();
    app.StepSeconds(1);
    EXPECT_FALSE(driver.Exists(std::string(kShell) + "PopupListCharacter(Clone)"));
    GameManager& gm = runner.gameManager();
    Tap("Game/CanvasHomeUI/HomeUI(Clone)/CastleContent/BtnBattle");
    ASSERT_EQ(gm.BattleState(), BattleState::GoingOn);
    app.StepSeconds(2);
    BaseCharacterController* archer = Manager(Type::Hero).GetCharacterInPlace(1);
    EXPECT_EQ(archer->CharacterId, kArcher);
    EXPECT_TRUE(archer->gameObject()->activeInHierarchy());
    // The comparison takes x and z, the position on the ground. The height is left out.
    const engine::Vector3 at = archer->transform().position();
    const engine::Vector3 place = Manager(Type::Hero).GetPositionByPlace(1);
    EXPECT_NEAR(at.x, place.x, 1e-3);
    EXPECT_NEAR(at.z, place.z, 1e-3);
}

TEST_F(CharacterScreensTest, PictureOfTheListWithItsRows) {
    ListCharacter* list = OpenList(Type::Hero, 2);
    // The knight stands on place 2, so its details opened with the list and have to go before the
    // picture.
    CloseDetails();
    // The list opened scrolled to the knight. Back at the top, the three rows sampled below are in
    // view.
    list->scrollView->SetVerticalNormalizedPosition(1);
    app.Step();
    SDL_Surface* picture = Picture("list.png");
    ASSERT_NE(picture, nullptr);
    ExpectColour(picture, CentreOf(driver.Find(kList + "Inner")) + engine::Vector2{0, 460},
                 PopupPrefabs::kPanel, "the panel");
    // Rows in view: owned ones show no price block, locked ones the price's gold.
    for (int32_t id : {kArcher, 2, kFireMage}) {
        // A point 500 to the right of the row's centre. With the offset used below, the sample
        // lies 360 to the right and 30 up.
        engine::Vector2 price = CentreOf(list->Row(id)->gameObject()) + engine::Vector2{500, 0};
        // Of the three rows sampled here the fire mage is the one a new player owns.
        const bool locked = id != kFireMage;
        // A locked row has the price's gold at this point. On an owned row the block is hidden and
        // the darker row colour shows.
        ExpectColour(
            picture, price + engine::Vector2{-140, 30},
            locked ? engine::Color{0.85f, 0.7f, 0.3f, 1} : engine::Color{0.14f, 0.18f, 0.28f, 1},
            ("price block of " + std::to_string(id)).c_str());
    }
    SDL_FreeSurface(picture);
}

TEST_F(CharacterScreensTest, PictureOfTheDetailsOverTheList) {
    OpenList(Type::Hero, 1);
    ASSERT_TRUE(DetailsOpen());
    app.StepSeconds(0.5);
    SDL_Surface* picture = Picture("details.png");
    ASSERT_NE(picture, nullptr);
    ExpectColour(picture,
                 CentreOf(driver.Find(kDetails + "Buttons/BtnTakeOff")) + engine::Vector2{0, -35},
                 {0.7f, 0.35f, 0.25f, 1}, "the take-off button");
    // Small offsets from the node's centre choose the sample point, so a change to the size of
    // these nodes can move it off the expected colour.
    ExpectColour(picture, CentreOf(driver.Find(kDetails + "Stats/DMG")) + engine::Vector2{0, -22},
                 {0.12f, 0.15f, 0.23f, 1}, "a stat row");
    // The colour is read directly because the ring is judged by red and green, each within 0.03.
    const engine::Color focus = ColourAt(
        picture, CentreOf(driver.Find(kDetails + "CharacterDetails_Skill/WrpSkillFilter/Skill30")) +
                     engine::Vector2{0, 52});
    EXPECT_NEAR(focus.r, 1, 0.03f) << "the first skill is focused";
    EXPECT_NEAR(focus.g, 0.85f, 0.03f);
    SDL_FreeSurface(picture);
}

TEST_F(CharacterScreensTest, PictureOfTheSkillTreeWithItsLineColours) {
    Own(kArcher, {1, 2});
    CharacterSkill* popup = OpenTree(kArcher);
    // Selects skill 4 without buying it, so the picture shows the focus on a node that is still
    // locked.
    TapNode(popup, 4);
    SDL_Surface* picture = Picture("tree.png");
    ASSERT_NE(picture, nullptr);
    // The point halfway between two node centres, which lies on the line joining them: (100, 400)
    // and (100, 200) give (100, 300).
    auto middle = [&](int32_t a, int32_t b) {
        const engine::Vector2 p = CentreOf(popup->skillTree->Node(a)->gameObject());
        const engine::Vector2 q = CentreOf(popup->skillTree->Node(b)->gameObject());
        return engine::Vector2{(p.x + q.x) / 2, (p.y + q.y) / 2};
    };
    ExpectColour(picture, middle(1, 2), SkillTree::lineColorUnlock, "line 1-2");
    ExpectColour(picture, middle(1, 3), SkillTree::lineColorNotUnlock, "line 1-3");
    // Selecting a node must not colour its line, so 2-4 still has the locked colour.
    ExpectColour(picture, middle(2, 4), SkillTree::lineColorNotUnlock, "line 2-4 before");
    // The focus reaches beyond the node, so it is sampled 70 above the node's centre.
    ExpectColour(picture,
                 CentreOf(popup->skillTree->Node(4)->gameObject()) + engine::Vector2{0, 70},
                 {1, 0.85f, 0.2f, 1}, "the focus of the selected node");
    SDL_FreeSurface(picture);
}

TEST_F(CharacterScreensTest, ClosingTheTreeWhileItsLayoutLoadsLeavesNothingBlocked) {
    CharacterDetails* details = OpenDetails(kFireMage);
    // A close in the very frame of the skill button's click, before the layout has come.
    PopupUICtrl* tree = details->OnBtnSkillClick();
    auto* popup = ReferencePopup::ContentOf<CharacterSkill>(tree);
    // The test depends on this state: with the layout already there, the close would not interrupt
    // anything.
    ASSERT_TRUE(popup->IsLoading());
    EXPECT_GT(PopupPreventClickManager::Instance().RequestShowCount(), 0);
    tree->DestroyPopup();
    app.StepSeconds(1);
    EXPECT_FALSE(driver.Exists(std::string(kShell) + "PopupCharacterSkill(Clone)"));
    // The load was cut short, yet its request for the blocker has to be released, or no screen
    // would take a tap again.
    EXPECT_EQ(PopupPreventClickManager::Instance().RequestShowCount(), 0);
    EXPECT_FALSE(DetailsOpen()) << "closing the tree closes the details";
}

// The hero-skill tutorial from its first step on the list's row of `character`: the row, then
// the skill button, then the tree.
void CharacterScreensTest::PlayHeroSkillTutorial(int32_t character) {
    // Empties place 2, as unit and as record, so that the list opens without details and the
    // tutorial can begin on a row.
    Manager(Type::Hero).TakeOff(kKnight, 2);
    GD_Character::Instance().TakeOff(kKnight, Type::Hero);
    ListCharacter* list = OpenList(Type::Hero, 2);
    CharacterRow* row = list->Row(character);
    Helper::ScrollViewCenterOnItem(*list->scrollView,
                                   *engine::RectTransform::Of(row->gameObject()));
    // A frame passes after the scroll, so that the spotlight is set on the row's final position.
    app.Step();
    TutorialManager& tutorials = TutorialManager::Instance();
    // The step is built by a callback that may run later, so it holds a Ref to the button and asks
    // for the pointer then.
    engine::Ref<engine::Button> rowButton = row->btn;
    // Just this first step is queued by hand. The following ones are expected to come from the
    // screens as they open.
    tutorials.AddStepToQueue(TutorialStepEnum::UpgradeHeroSkill_ClickToShowHeroDetails,
                             [rowButton](int32_t tutorial, int32_t step) {
                                 auto builder = std::make_shared<TutorialFocusButtonBuilder>();
                                 builder->SetTutorial(tutorial, step).SetButton(rowButton.get());
                                 return builder;
                             });
    app.StepSeconds(0.5);
    // The mask takes the taps and passes those on its hole to the spotlit button.
    driver.TapAt(CentreOf(row->gameObject()));
    app.StepSeconds(0.5);
    ASSERT_TRUE(DetailsOpen());
    ASSERT_TRUE(tutorials.IsCurrentStep(
        static_cast<int32_t>(TutorialStepEnum::UpgradeHeroSkill_ClickToShowSkillTree)))
        << "the skill button's step follows";
    // Aims at a point on the screen and not at the node, because the tutorial's mask lies on top
    // and has to pass the tap on.
    driver.TapAt(CentreOf(driver.Find(kDetails + "Buttons/BtnSkill")));
    app.StepSeconds(1);
    // As in the other helpers, a failed ASSERT ends this function alone, and the test that called
    // it goes on to its own checks.
    ASSERT_TRUE(driver.Exists(std::string(kShell) + "PopupCharacterSkill(Clone)"));
}

TEST_F(CharacterScreensTest, TheHeroSkillTutorialSpotlightsTheSecondNodeOfTheTree) {
    PlayHeroSkillTutorial(kFireMage);
    // With the tree open, the tutorial has moved from the skill button to the step that asks for a
    // skill.
    EXPECT_TRUE(TutorialManager::Instance().IsCurrentStep(
        static_cast<int32_t>(TutorialStepEnum::UpgradeHeroSkill_ClickToSkill)));
}

TEST_F(CharacterScreensTest, ATreeOfOneSkillCompletesTheHeroSkillTutorial) {
    // Character 19 gets its one skill, so its tree has no second node for the last step to point
    // at.
    Own(19, {99});
    PlayHeroSkillTutorial(19);
    // The tutorial's id is taken from the row of its last step, so the test does not carry a
    // number of its own.
    const int32_t tutorial =
        DatabaseConfigManager::Instance()
            .TutorialStepSO
            .GetById(static_cast<int32_t>(TutorialStepEnum::UpgradeHeroSkill_ClickToSkill))
            .TutorialId;
    // The tutorial has to end here by itself. If it waited for a node that is not there, the mask
    // would go on taking the taps.
    EXPECT_TRUE(GD_Tutorial::Instance().Tutorials.at(tutorial).IsCompleted);
    EXPECT_FALSE(TutorialManager::Instance().HaveTutInProgress());
}

TEST_F(CharacterScreensTest, EveryShippedTreeLayoutHoldsItsBranchesSkillsAndLinks) {
    engine::AssetRegistry& registry = engine::AssetRegistry::Current();
    // Holds every layout made below, so that one Destroy at the end removes them together.
    engine::GameObject* parent = engine::GameObject::Create("Trees");
    int trees = 0;
    for (const auto& row : DatabaseConfigManager::Instance().CharacterSO.Rows()) {
        // Characters without branches have no tree to load.
        if (row.SkillBranchs.empty()) continue;
        SCOPED_TRACE(row.Name);
        ++trees;
        engine::GameObject* layout = registry.Instantiate(row.SkillTreeAddress, parent);
        auto* tree = layout->GetComponent<SkillTree>();
        ASSERT_NE(tree, nullptr);
        std::vector<int32_t> nodes, want;
        for (SkillNode* node : layout->GetComponentsInChildren<SkillNode>())
            nodes.push_back(node->CharacterSkill);
        std::vector<std::pair<int32_t, int32_t>> links, wantLinks;
        for (const auto& link : tree->SkillLinks)
            links.emplace_back(link.Skill1->CharacterSkill, link.Skill2->CharacterSkill);
        // Every skill of a branch should be a node, and each pair of neighbours a link: a branch
        // 1, 2, 4, 5 gives the links 1-2, 2-4 and 4-5.
        for (const auto& branch : row.SkillBranchs)
            for (size_t i = 0; i < branch.size(); ++i) {
                want.push_back(static_cast<int32_t>(branch[i]));
                if (i > 0)
                    wantLinks.emplace_back(static_cast<int32_t>(branch[i - 1]),
                                           static_cast<int32_t>(branch[i]));
            }
        // Branches can share skills, as the archer's two do at 1 and 4, so the wanted list names
        // them more than once. Sorting comes first because unique removes neighbouring duplicates
        // alone, and it makes the comparison independent of the order in the layout.
        for (auto* list : {&nodes, &want}) {
            std::sort(list->begin(), list->end());
            list->erase(std::unique(list->begin(), list->end()), list->end());
        }
        for (auto* list : {&links, &wantLinks}) {
            std::sort(list->begin(), list->end());
            list->erase(std::unique(list->begin(), list->end()), list->end());
        }
        EXPECT_EQ(nodes, want);
        EXPECT_EQ(links, wantLinks);
        // The list of links has lost its duplicates by now. An equal size shows that the layout
        // had none to lose.
        EXPECT_EQ(links.size(), tree->SkillLinks.size()) << "each link once";
        for (const auto& link : tree->SkillLinks) {
            // A link is drawn by one image, and a fresh layout starts in the locked colour.
            ASSERT_EQ(link.ImagesLineConnect.size(), 1u);
            EXPECT_EQ(SkillTree::LineColor(link), SkillTree::lineColorNotUnlock);
            // The upper skill stands above the lower one.
            EXPECT_GT(CentreOf(link.Skill1->gameObject()).y, CentreOf(link.Skill2->gameObject()).y);
        }
    }
    // Guards against rows being skipped without notice. The number has to follow when a character
    // with branches is added or removed.
    EXPECT_EQ(trees, 33) << "every hero, leader and tower";
    engine::Destroy(parent);
}

TEST_F(CharacterScreensTest, ThePreviewKeepsTheTowerCameraAndTheFixedPoses) {
    OpenList(Type::Hero, 1);
    ASSERT_TRUE(DetailsOpen());
    // The preview does not exist before the popup's show animation has ended.
    app.StepSeconds(0.5);
    CharacterDetails_3dModel* preview = Details()->preview.get();
    ASSERT_NE(preview, nullptr) << "made when the popup's show animation has finished";
    EXPECT_EQ(preview->CharacterId(), kFireMage);
    EXPECT_FLOAT_EQ(preview->CameraLocalZ(), CharacterDetails_3dModel::kDefaultCameraLocalZ);
    EXPECT_FALSE(preview->ModelPose());
    struct Case {
        int32_t id;
        float z;
        bool fixed;
    };
    // Camera distance and fixed pose are separate: 28 has the distance of 15.5 without a pose,
    // while 27, 29 and 31 have both.
    for (const Case c : {Case{27, 15.5f, true}, Case{28, 15.5f, false}, Case{29, 15.5f, true},
                         Case{31, 15.5f, true}, Case{21, 10, false}}) {
        SCOPED_TRACE(c.id);
        // The same preview is used again for every case, so values left over from the one before
        // would show: 28 must lose the pose of 27, and 21 must leave the distance of 15.5.
        preview->Init(c.id);
        EXPECT_FLOAT_EQ(preview->CameraLocalZ(), c.z);
        EXPECT_EQ(preview->ModelPose().has_value(), c.fixed);
    }
    // The loop ended on 21, which has no pose. A character with one has to be set again before the
    // pose is read below.
    preview->Init(31);
    EXPECT_FLOAT_EQ(preview->ModelPose()->position.z, 105.21f);
    EXPECT_FLOAT_EQ(preview->ModelPose()->eulerAngles.y, -204.32f);
}

}  // namespace
}  // namespace ramparion::app
