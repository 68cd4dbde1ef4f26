/*
 * Plays the storage's badge in the town: a tap opens the offer, and a take moves the gold to the
 * inventory. The take saves the credit and the emptied storage in one transaction, and the counter
 * on screen follows later in five steps. The tests therefore compare memory, the save and the
 * counter separately. Further cases cover a failing save, a process killed during the count-up,
 * the badge's colour and labels, and the rendered picture.
 */
#include "screens/town/Storage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TownScreenFixture.h"
#include "engine/core/LogCapture.h"
#include "screens/town/GoldCollection.h"
#include "state/GD_Inventory.h"

namespace ramparion {
namespace {

constexpr double kFrame = 1.0 / 60;

class StorageBadgeTest : public test::TownScreenFixture {
  protected:
    // The assertion ends this helper alone, not the calling test, so a test that needs the popup
    // checks Offer() afterwards. The half second and the layout pass bring the popup to where its
    // buttons can be tapped.
    void OpenOffer() {
        ASSERT_TRUE(driver.CanTap(kBadge)) << driver.WhyNotTappable(driver.Find(kBadge));
        driver.Tap(kBadge);
        driver.StepSeconds(0.5);
        Layout();
    }
    // Returns null while the popup is not on screen, which lets a test assert on the result before
    // reading it.
    PopupWatchAdGetMore* Offer() {
        return driver.Exists(Shell(kWatchAd)) ? driver.Find(Shell("PopupWatchAdGetMore(Clone)"))
                                                    ->GetComponent<PopupWatchAdGetMore>()
                                              : nullptr;
    }
    // Taps "Take" or watches the ad; the take is the first gold message from then on.
    void Take(bool watchAd) {
        // Cleared before the tap, so that the first recorded count belongs to the take and the
        // later times can be measured from it.
        counts.clear();
        if (!watchAd) {
            driver.Tap(Shell(std::string(kWatchAd) + "BtnTake"));
            driver.StepFrames(1);
            return;
        }
        driver.Tap(Shell(std::string(kWatchAd) + "BtnWatchAds"));
        driver.StepFrames(2);
        WatchAd();
    }
    // White has full green and red has almost none, so the green channel alone tells the two
    // apart.
    bool TextRed() { return badge->goldStorage->TextAmount()->color().g < 0.5f; }
};

struct CollectCase {
    const char* name;
    int64_t stored;
    bool watchAd;
    std::vector<int64_t> steps;  // what the counter gains at 0.75, 0.9, 1.05, 1.2 and 1.35 s
};

class StorageCollect : public StorageBadgeTest,
                       public ::testing::WithParamInterface<CollectCase> {};

// The amount is credited and the storage emptied at once, so the counter is the one value that
// lags. For a take of 10 with 40 owned, memory and save read 50 while the counter still reads 40,
// then shows 42, 44, 46, 48 and 50.
TEST_P(StorageCollect, CreditsAndEmptiesAtTheTakeThenCountsUpInSteps) {
    const CollectCase& c = GetParam();
    constexpr int64_t kOwned = 40;
    Give(kGold, kOwned);
    // The ad is loaded before the town is placed and the offer opened, so the button for watching
    // it has something to play.
    if (c.watchAd) LoadAd();
    PlaceTown(false);
    Store(c.stored);
    OpenOffer();
    ASSERT_TRUE(Offer());
    // The popup shows the plain stored amount in the ad case too: 5 is offered, and the doubling
    // to 10 comes with the take.
    EXPECT_EQ(Offer()->resourceFrame3->Amount(), c.stored);
    Take(c.watchAd);
    int64_t total = 0;
    for (int64_t step : c.steps) total += step;
    // Stored at the take, while the counter has not moved yet.
    EXPECT_EQ(SavedGold(), kOwned + total);
    EXPECT_EQ(SavedInStorage(), 0);
    EXPECT_EQ(Owned(kGold), kOwned + total);
    EXPECT_EQ(StoredGold(), 0);
    EXPECT_EQ(counter->Amount(), kOwned);
    EXPECT_EQ(badge->goldStorage->Amount(), 0);
    EXPECT_TRUE(driver.Exists(Shell("PopupVisualRewardFx(Clone)"))) << "the gold flies";
    // Past the last step at 1.35 s, so the whole count-up has been recorded.
    driver.StepSeconds(1.6);

    const std::vector<Count> shown = Shown();
    // One entry for the take and one for each step, also for steps that add 0.
    ASSERT_EQ(shown.size(), c.steps.size() + 1);
    EXPECT_EQ(shown[0].amount, kOwned) << "the take itself shows nothing yet";
    int64_t expected = kOwned;
    for (size_t i = 0; i < c.steps.size(); ++i) {
        expected += c.steps[i];
        EXPECT_EQ(shown[i + 1].amount, expected) << "step " << i;
        // Step times may be off by one frame, as the counter can move on frame boundaries alone.
        // The tiny extra absorbs rounding in the subtraction.
        EXPECT_NEAR(shown[i + 1].at - shown[0].at, 0.75 + 0.15 * static_cast<double>(i),
                    kFrame + 1e-9)
            << "step " << i;
    }
    EXPECT_EQ(counter->Amount(), kOwned + total);
    EXPECT_EQ(SavedGold(), kOwned + total) << "the count-up saves nothing more";
    EXPECT_EQ(GoldCollection::Instance().Pending(), 0);
}

// An amount below five cannot be split evenly in whole gold: with 3, four steps add nothing and
// the last one brings all of it.
INSTANTIATE_TEST_SUITE_P(Table, StorageCollect,
                         ::testing::Values(CollectCase{"TakeTen", 10, false, {2, 2, 2, 2, 2}},
                                           CollectCase{"DoubleFive", 5, true, {2, 2, 2, 2, 2}},
                                           CollectCase{"TakeThree", 3, false, {0, 0, 0, 0, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorageBadgeTest, AmountsPastSingleFloatPrecisionArriveWhole) {
    test::SetStorageCapacity(*tables, "100000000000");
    PlaceTown(false);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold. If the amount passed
    // through a float anywhere on its way, 16777216 would arrive.
    Store(16777217);
    OpenOffer();
    Take(false);
    driver.StepSeconds(1.6);
    EXPECT_EQ(Owned(kGold), 16777217);
    EXPECT_EQ(SavedGold(), 16777217);
    EXPECT_EQ(counter->Amount(), 16777217);
}

// The storage's record is gone, so emptying it fails inside the take's transaction: the credit
// written before it is rolled back too, and memory goes back to the save.
TEST_F(StorageBadgeTest, ATakeWhoseSaveFailsCreditsNothingAndKeepsTheGoldStored) {
    Give(kGold, 40);
    PlaceTown(false);
    Store(10);
    {
        Database db = Db();
        db.Write([&] {
            for (const auto& row : db.All<DiskData::StorageBuilding>()) db.Remove(row);
        });
    }
    OpenOffer();
    // Capturing starts after the offer is open, so the error found must come from the take.
    engine::LogCapture log;
    Take(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot save the purchase"));
    EXPECT_EQ(SavedGold(), 40);
    EXPECT_EQ(Owned(kGold), 40);
    EXPECT_EQ(StoredGold(), 10);
    driver.StepSeconds(1.6);
    EXPECT_EQ(Owned(kGold), 40);
    EXPECT_EQ(counter->Amount(), 40);
}

TEST_F(StorageBadgeTest, AnEmptyStorageOffersNothing) {
    PlaceTown(false);
    driver.Tap(kBadge);
    driver.StepSeconds(0.5);
    EXPECT_EQ(OpenPopups(), 0u);
}

TEST_F(StorageBadgeTest, GoldArrivingWhileTheOfferIsOpenRaisesItAndTheTakeUsesTheNewSum) {
    PlaceTown(true);
    // 1.2 s lets one tick arrive, and the half second in OpenOffer still ends before the next one,
    // so the offer opens with the same amount as read here.
    driver.StepSeconds(1.2);
    const int64_t before = StoredGold();
    ASSERT_GT(before, 0);
    OpenOffer();
    ASSERT_TRUE(Offer());
    const int64_t offered = Offer()->resourceFrame3->Amount();
    EXPECT_EQ(offered, before);
    driver.StepSeconds(2);
    EXPECT_EQ(Offer()->resourceFrame3->Amount(), offered + 2 * kGoldPerSecond);
    // Read just before the take, since the amount seen when the offer opened is out of date by
    // now.
    const int64_t atTake = StoredGold();
    Take(false);
    EXPECT_EQ(Owned(kGold), atTake);
    EXPECT_EQ(StoredGold(), 0);
}

TEST_F(StorageBadgeTest, RedAtCapacityWhiteBelowAndAFullStorageChangesNothing) {
    test::SetStorageCapacity(*tables, "10*level");
    PlaceTown(true);
    EXPECT_FALSE(TextRed());
    size_t labels = badge->content->transform().childCount();
    driver.StepSeconds(1);
    EXPECT_GT(badge->content->transform().childCount(), labels) << "a label floats up";
    driver.StepSeconds(4);
    EXPECT_EQ(StoredGold(), 10);
    EXPECT_FALSE(TextRed()) << "reaching the capacity keeps the colour until shown again";
    // Hiding and showing the badge makes it choose its colour again. Reaching the capacity does
    // not do so by itself.
    badge->SetActive(false);
    badge->SetActive(true);
    EXPECT_TRUE(TextRed());
    labels = badge->content->transform().childCount();
    // Long enough for at least one more tick of the mine. The count may fall, because earlier
    // labels can disappear meanwhile, so the check allows less but not more.
    driver.StepSeconds(1.6);
    EXPECT_LE(badge->content->transform().childCount(), labels) << "a full storage adds no label";
}

TEST_F(StorageBadgeTest, ShownOnlyInTheHomeViewOfATownWithBuildings) {
    PlaceTown(false);
    EXPECT_TRUE(badge->IsShown());
    EXPECT_TRUE(badge->IsInit());
    // The state is changed directly and nobody is told, so the badge has to notice it in the next
    // frame.
    GD_Building::Instance().Buildings.clear();
    driver.StepFrames(1);
    EXPECT_FALSE(badge->IsShown());
}

// A kill -9 while the counter counts up: the child process takes the gold and dies half-way; the
// save it leaves holds the gold in the inventory and none in the storage, and a new start shows
// exactly that, once.
TEST_F(StorageBadgeTest, AKillDuringTheCountUpLosesNothingAndPaysNothingTwice) {
    constexpr int64_t kOwned = 7;
    Give(kGold, kOwned);
    PlaceTown(false);
    Store(500);
    OpenOffer();
    // A forked child inherits open descriptors, so idle sessions are closed first and parent and
    // child do not share one.
    Database::CloseIdleSessions();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Take(false);
        // One second lies between the steps at 0.9 s and 1.05 s, so the process dies with part of
        // the gold not yet counted up.
        driver.StepSeconds(1.0);
        raise(SIGKILL);
        // Reached only if the signal did not end the child. The normal exit then fails the check
        // in the parent, and _exit keeps the child from running the parent's remaining tests.
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    // A new start of the game reads the save.
    GD_Inventory::Instance().LoadFromDb();
    // The parent's memory still holds the 7 and 500 from before the fork, so both states must be
    // read again to see what the child saved.
    GD_StorageBuilding::Instance().LoadFromDb();
    EXPECT_EQ(Owned(kGold), kOwned + 500);
    EXPECT_EQ(StoredGold(), 0);
    EXPECT_EQ(SavedGold(), kOwned + 500);
    driver.StepSeconds(2);
    EXPECT_EQ(SavedGold(), kOwned + 500);
}

TEST_F(StorageBadgeTest, PictureOfTheTownWithTheBadgeOverTheStorage) {
    test::SetStorageCapacity(*tables, "10*level");
    PlaceTown(false);
    Store(10);
    // Showing the badge makes it pick the colour for the full storage.
    badge->SetActive(true);
    driver.StepFrames(2);
    auto target = Render();
    ASSERT_TRUE(target);
    const engine::Vector2 at = driver.CenterOf(driver.Find(kBadge));
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_TRUE(cam);
    engine::Vector2 foot;
    ASSERT_TRUE(cam->TryWorldToScreen(storage->transform().position(), foot));
    EXPECT_NEAR(at.x, foot.x, 2) << "the badge stands over the storage";
    EXPECT_GT(at.y, foot.y);
    const auto pixel = [&](float dx, float dy) {
        return target->ReadPixel(static_cast<int>(at.x + dx), static_cast<int>(at.y + dy));
    };
    EXPECT_TRUE(Near(pixel(-110, 0), {0.12f, 0.14f, 0.2f}, 0.06f)) << "the badge's plate";
    bool red = false;
    // Where the digits fall is not fixed, so a grid around the centre is searched until the first
    // clearly red pixel.
    for (int dx = -100; dx < 100 && !red; dx += 2)
        for (int dy = -15; dy <= 15 && !red; dy += 3) {
            const engine::Color c = pixel(static_cast<float>(dx), static_cast<float>(dy));
            red = c.r > 0.8f && c.g < 0.25f && c.b < 0.25f;
        }
    EXPECT_TRUE(red) << "a full storage's amount is red";
    const auto png = std::filesystem::temp_directory_path() / "ramparion_town_storage_badge.png";
    EXPECT_TRUE(target->SavePng(png.string()));
}

}  // namespace
}  // namespace ramparion
