// The shop front through the real hit test: the tab it opens on, what each list tab offers and
// how it reads, taking an offer (granted at once, saved, shown in one reward popup), the
// starter-pack offer, and a picture of the pack tab.
#include "screens/home/Shop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/popups/ReferencePopup.h"
#include "framework/widgets/YouGotReward.h"
#include "screens/home/BattleHud.h"
#include "screens/home/PopupStarterPack.h"
#include "services/ScreenPopupFixture.h"

namespace ramparion {
namespace {

using Res = Define::Resource;

// These ids go into the shop rows and come back from GotReward and Saved, so a test compares the
// same number at both ends: on the card, in the reward popup and in the stored inventory.
constexpr int32_t kDiamond = 1;
constexpr int32_t kGold = 2;
constexpr int32_t kAuto = 4;
constexpr int32_t kSpeed = 5;

// OnDeserialized runs after the name is set and before the resources are, so nothing it derives
// for these rows can come from the amounts.
ShopSO::Row Row(const char* name, std::vector<ShopSO::Row::ShopResource> resources) {
    ShopSO::Row row;
    row.Name = name;
    row.OnDeserialized();
    row.Resources = std::move(resources);
    return row;
}

// Replaces the shop table with eleven rows before a shop opens: three packs, three gold rows, one
// diamond row, two auto-battle rows and two speed rows. The tests rely on these counts, so a row
// added here also changes the list sizes they expect.
class ShopTest : public test::ScreenPopupFixture {
  protected:
    static constexpr const char* kShop = "PopupWrapper(Clone)/ContentWrap/PopupShop(Clone)";
    static constexpr const char* kMenu =
        "PopupWrapper(Clone)/ContentWrap/PopupShop(Clone)/PopupPanel/TabMenu";

    ShopTest() {
        BattleHud::RegisterPrefabs(engine::AssetRegistry::Current());
        tables->ShopSO.SetRows({
            Row("Ad Remove Pack", {{kDiamond, 500}, {kGold, 50000}}),
            Row("Growth Pack", {{kDiamond, 300}, {kGold, 30000}, {kAuto, 86400}}),
            Row("Starter Pack", {{kDiamond, 200}, {kGold, 20000}, {kSpeed, 86400}}),
            Row("Gold x50k", {{kGold, 50000}}),
            Row("Gold x450k", {{kGold, 450000}}),
            // Above 2^24: a single-precision sum would lose the last digits.
            Row("Gold x2.5M", {{kGold, 16777217}}),
            Row("Diamond x100", {{kDiamond, 100}}),
            Row("AutoBattle 3h", {{kAuto, 10800}}),
            Row("AutoBattle 24h", {{kAuto, 86400}}),
            Row("X3 Speed 30m", {{kSpeed, 1800}}),
            Row("X3 Speed 7d", {{kSpeed, 604800}}),
        });
    }
    // Two frames pass before the lookup, so the popup is in the scene when its path is searched.
    // The path names the shop inside the popup wrapper, which is why tests that open a second shop
    // close the first one beforehand.
    Shop* Open(Res resource) {
        IShop::Open(resource);
        driver.StepFrames(2);
        return driver.Get<Shop>(kShop);
    }
    static std::string Tab(int index) {
        return std::string(kMenu) + "/Tab" + std::to_string(index);
    }
    // The pack cards lie under Content0, the content of the pack tab, so these buttons can be
    // tapped only while that tab is shown.
    static std::string Pack(const char* card) {
        return std::string(kMenu) + "/Content0/" + card + "/BtnTake";
    }
    // Searches only the rows the shop holds now, which are those of the list tab filled last. A
    // name from another tab gives nullptr, and empty slots are skipped. The shop keeps ownership
    // of the row, so the pointer is of no use once another list tab has replaced the rows.
    ShopItemLayout1* RowNamed(Shop& shop, const std::string& name) {
        for (auto& row : shop.shopItemsUI)
            if (row && row->ShopItemName() == name) return row.get();
        return nullptr;
    }
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after the
    // call still run. WhyNotTappable returns an empty string for a row that can be tapped and
    // otherwise the reason, which then shows up in the failure text beside the row's name.
    void TapRow(Shop& shop, const std::string& name) {
        ShopItemLayout1* row = RowNamed(shop, name);
        ASSERT_NE(row, nullptr) << name;
        ASSERT_EQ(driver.WhyNotTappable(row->gameObject()), "") << name;
        driver.Tap(row->gameObject());
        driver.StepFrames(1);
    }
    // Looks only at the last popup in the manager's list. With no popup open, or with something
    // other than a reward popup there, the result is empty, so comparing it with a non-empty list
    // also proves that the reward popup is the last one opened.
    std::vector<GameData::Resource> GotReward() {
        const auto& popups = PopupManager::Instance().Popups();
        auto* got =
            popups.empty() ? nullptr : ReferencePopup::ContentOf<YouGotReward>(popups.back());
        return got ? got->Resources() : std::vector<GameData::Resource>{};
    }
    // Drops the inventory in memory and loads it again from the database before reading the
    // amount, so a grant that was never written shows up as missing. From then on the inventory in
    // memory is the loaded one as well.
    static int64_t Saved(int32_t resource) {
        GD_Inventory::ResetForTest();
        GD_Inventory::Instance().LoadFromDb();
        return Owned(resource);
    }
};

struct OpenCase {
    Res resource;
    int tab;
};

class ShopOpensOn : public ShopTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(ShopOpensOn, TheTabOfTheResource) {
    Shop* shop = Open(GetParam().resource);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tabmenu->ActiveIndex(), GetParam().tab);
    // Checks every content, not just the expected one, so a tab left visible beside the right one
    // fails too.
    for (int i = 0; i < Shop::TabCount; ++i)
        EXPECT_EQ(driver.Find(std::string(kMenu) + "/Content" + std::to_string(i))->activeSelf(),
                  i == GetParam().tab);
}

// None and Rock have no list of their own, and both land on the pack tab. The other four resources
// open the tab that lists them.
INSTANTIATE_TEST_SUITE_P(Table, ShopOpensOn,
                         ::testing::Values(OpenCase{Res::None, Shop::Package},
                                           OpenCase{Res::Rock, Shop::Package},
                                           OpenCase{Res::Gold, Shop::Gold},
                                           OpenCase{Res::Diamond, Shop::Diamond},
                                           OpenCase{Res::AutoBattleSecond, Shop::AutoBattle},
                                           OpenCase{Res::X3SpeedSecond, Shop::GameSpeed}));

// One list row as the player reads it. The tab must be opened with opensWith first, since RowNamed
// finds a row only in the list on show. The three flags say which highlight objects are active.
struct RowCase {
    Res opensWith;
    const char* name;
    const char* info;
    bool effect1, effect2, effect3;
};

class ShopRowReads : public ShopTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(ShopRowReads, ItsAmountPriceAndHighlight) {
    const RowCase& c = GetParam();
    Shop* shop = Open(c.opensWith);
    ShopItemLayout1* row = RowNamed(*shop, c.name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->textTitle->text(), c.name);
    EXPECT_EQ(row->textInfo->text(), c.info);
    EXPECT_EQ(row->textPrice->text(), "Free in this build");
    EXPECT_EQ(row->Effect1->activeSelf(), c.effect1);
    EXPECT_EQ(row->Effect2->activeSelf(), c.effect2);
    EXPECT_EQ(row->Effect3->activeSelf(), c.effect3);
}

// Times are stored in seconds and read in the largest unit up to hours: 1800 gives 30 Mins, 10800
// / 3600 gives 3 Hours, and 604800 / 3600 gives 168 Hours, not 7 days. Amounts carry no thousands
// separator here, unlike on the pack cards. The highlights can combine: the 450000 gold row shows
// the first two, while the largest gold row shows only the third.
INSTANTIATE_TEST_SUITE_P(
    Table, ShopRowReads,
    ::testing::Values(
        RowCase{Res::AutoBattleSecond, "AutoBattle 24h", "+ 24 Hours", true, false, false},
        RowCase{Res::AutoBattleSecond, "AutoBattle 3h", "+ 3 Hours", false, false, false},
        RowCase{Res::X3SpeedSecond, "X3 Speed 30m", "+ 30 Mins", false, false, false},
        RowCase{Res::X3SpeedSecond, "X3 Speed 7d", "+ 168 Hours", true, false, false},
        RowCase{Res::Gold, "Gold x450k", "+ 450000 Golds", true, true, false},
        RowCase{Res::Gold, "Gold x2.5M", "+ 16777217 Golds", false, false, true},
        RowCase{Res::Diamond, "Diamond x100", "+ 100 Diamonds", false, false, false}));

TEST_F(ShopTest, EachListTabShowsOnlyItsRowsAndTheLastListStaysInItsTab) {
    Shop* shop = Open(Res::Gold);
    EXPECT_EQ(shop->shopItemsUI.size(), 3u);
    driver.Tap(Tab(Shop::Diamond));
    driver.StepSeconds(0.5);
    ASSERT_EQ(shop->shopItemsUI.size(), 1u);
    EXPECT_EQ(shop->shopItemsUI[0]->ShopItemName(), "Diamond x100");
    // Content1 holds the gold list and Content2 the diamond list. Filling one list tab must empty
    // the one before it, or rows would pile up as the player moves between tabs.
    EXPECT_EQ(driver.Find(std::string(kMenu) + "/Content1/Items")->transform().childCount(), 0u)
        << "the gold rows are gone";
    driver.Tap(Tab(Shop::Package));
    driver.StepSeconds(0.5);
    EXPECT_EQ(shop->tabmenu->ActiveIndex(), Shop::Package);
    EXPECT_EQ(shop->shopItemsUI.size(), 1u) << "the pack tab leaves the list rows alone";
    EXPECT_EQ(driver.Find(std::string(kMenu) + "/Content2/Items")->transform().childCount(), 1u);
}

TEST_F(ShopTest, APackTabShowsItsAmountsAndTakingAPackGrantsEveryResourceInOneRewardPopup) {
    Shop* shop = Open(Res::None);
    ASSERT_NE(shop, nullptr);
    std::vector<std::string> amounts;
    for (auto& item : shop->growthPackItems) amounts.push_back(item->textAmount->text());
    // The growth pack card groups thousands and turns the 86400 seconds of auto battle into 24h,
    // so the three amounts follow the order of the resources in the table row but not one common
    // format.
    EXPECT_EQ(amounts, (std::vector<std::string>{"x300", "x30,000", "x24h"}));
    EXPECT_EQ(shop->textGrowthPackPrice->text(), "Free in this build");
    ASSERT_TRUE(driver.CanTap(Pack("GrowthPack")))
        << driver.WhyNotTappable(driver.Find(Pack("GrowthPack")));
    driver.Tap(Pack("GrowthPack"));
    driver.StepFrames(1);
    // All three resources have to arrive in one popup and in the row's order, because the vectors
    // are compared element by element.
    EXPECT_EQ(GotReward(),
              (std::vector{GameData::Resource(kDiamond, 300), GameData::Resource(kGold, 30000),
                           GameData::Resource(kAuto, 86400)}));
    EXPECT_EQ(OpenPopups(), 2u) << "the shop stays open under the reward popup";
    EXPECT_EQ(BlockerCount(), 0);
    // The player starts with none of these resources, so the stored totals equal the pack's
    // amounts exactly. A second grant would double them.
    EXPECT_EQ(Saved(kDiamond), 300);
    EXPECT_EQ(Saved(kGold), 30000);
    EXPECT_EQ(Saved(kAuto), 86400);
}

TEST_F(ShopTest, TheAdRemovePackAlsoRemovesAdsAndGoldAbove2To24StaysExact) {
    Open(Res::None);
    driver.Tap(Pack("AdRemovePack"));
    driver.StepFrames(1);
    EXPECT_TRUE(GD_Player::Instance().BuyedAdRemove);
    // Closes both the shop and the reward popup above it, so the gold row is tapped in a freshly
    // opened shop with nothing on top.
    CloseAll();
    Shop* shop = Open(Res::Gold);
    TapRow(*shop, "Gold x2.5M");
    // The pack's 50000 and the row's 16777217 add up to 16827217. A float holds only even whole
    // numbers in this range, so a sum that passed through one could not give this odd total.
    EXPECT_EQ(Saved(kGold), 50000 + 16777217);
    // The earlier check read the flag in memory. Resetting the player and loading it again shows
    // that the flag reached the database too.
    GD_Player::ResetForTest();
    GD_Player::Instance().LoadFromDb();
    EXPECT_TRUE(GD_Player::Instance().BuyedAdRemove) << "saved with the pack";
}

TEST_F(ShopTest, TheStarterPackIsTakenOnceEvenOnADoubleTapAndThenLeavesTheShop) {
    Open(Res::None);
    const std::string door = std::string(kMenu) + "/Content0/BtnStarterPack";
    ASSERT_TRUE(driver.CanTap(door));
    driver.Tap(door);
    driver.StepSeconds(0.5);
    ASSERT_EQ(OpenPopups(), 2u);
    auto* popup =
        ReferencePopup::ContentOf<PopupStarterPack>(PopupManager::Instance().Popups().back());
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> amounts;
    for (auto& item : popup->shopStarterPackItems) amounts.push_back(item->textAmount->text());
    // Unlike the growth pack card, this popup writes 20000 without a separator.
    EXPECT_EQ(amounts, (std::vector<std::string>{"x200", "x20000", "x24h"}))
        << "the gold reads in full";
    // The timer's text is checked only for being one of the fixed entries, so the test does not
    // depend on which of them is shown.
    const std::string timer = popup->textTimer->text();
    EXPECT_NE(std::find(PopupStarterPack::timerCountdownConst.begin(),
                        PopupStarterPack::timerCountdownConst.end(), timer),
              PopupStarterPack::timerCountdownConst.end());
    // Held through a Ref because the first tap may close the offer and take its button away. The
    // test below checks the handle before it touches the button again, and the second tap is sent
    // only if the button can still be hit.
    engine::Ref<engine::GameObject> buy(popup->btnBuy->gameObject());
    driver.Tap(buy.get());
    if (buy && driver.WhyNotTappable(buy.get()).empty()) driver.Tap(buy.get());
    driver.StepSeconds(1);
    EXPECT_EQ(OpenPopups(), 2u) << "the offer closed; the shop and the reward popup are open";
    // 200 diamonds, not 400: the second tap must not grant the pack again.
    EXPECT_EQ(Saved(kDiamond), 200);
    EXPECT_EQ(Saved(kSpeed), 86400);
    GD_Player::ResetForTest();
    GD_Player::Instance().LoadFromDb();
    EXPECT_TRUE(GD_Player::Instance().BuyedStarterPack);
    CloseAll();
    Open(Res::None);
    // The door is switched off rather than removed, so Find still returns it and its active flag
    // can be read.
    EXPECT_FALSE(driver.Find(door)->activeSelf());
}

TEST_F(ShopTest, PictureOfThePackTab) {
    Open(Res::None);
    driver.StepSeconds(0.5);
    auto target = Render();
    ASSERT_TRUE(target);
    // Reads the pixel at an offset from a node's centre, cut down to whole pixels. A negative dy
    // points down, as the focus strip under the tab shows.
    auto at = [&](const std::string& path, float dx, float dy) {
        const engine::Vector2 p = driver.CenterOf(driver.Find(path));
        return target->ReadPixel(static_cast<int>(p.x + dx), static_cast<int>(p.y + dy));
    };
    // The take button of each pack is green, the card around it blue, the starter door purple,
    // and the focus strip sits under the first tab.
    EXPECT_TRUE(Near(at(Pack("GrowthPack"), 190, 0), {0.2f, 0.65f, 0.3f}));
    EXPECT_TRUE(
        Near(at(std::string(kMenu) + "/Content0/GrowthPack", 0, 200), {0.22f, 0.28f, 0.42f}));
    EXPECT_TRUE(
        Near(at(std::string(kMenu) + "/Content0/BtnStarterPack", 0, 200), {0.55f, 0.35f, 0.8f}));
    EXPECT_TRUE(Near(at(Tab(0), 0, -30), PopupPrefabs::kPanelEdge));
    // The counterpart of the line above: the same spot under the second tab must not have the
    // strip's colour, so the strip really marks the open tab.
    EXPECT_FALSE(Near(at(Tab(1), 0, -30), PopupPrefabs::kPanelEdge));
    const auto png = std::filesystem::temp_directory_path() / "ramparion_shop.png";
    EXPECT_TRUE(target->SavePng(png.string()));
}

}  // namespace
}  // namespace ramparion
