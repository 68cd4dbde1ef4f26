/*
 * Tests the wheel's daily quota and slots against a fake clock in different time zones. A load
 * reads the stored wheel or writes one for today, DecreaseRemainedQuota saves a spin, and
 * CheckDateQuotaToReset reports whether a later local date has begun. That check changes nothing
 * itself, so a running game has to follow it with ResetLuckyWheel, whereas LoadFromDb renews an
 * outdated wheel on its own.
 */
#include "state/GD_LuckyWheel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StateFixture.h"
#include "data/storage/records/LuckyWheel.h"
#include "engine/platform/FakeClock.h"

namespace ramparion {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DateTimeOffset;
using engine::TimeSpan;

class LuckyWheelFixture : public test::StateFixture {
  protected:
    void SetUp() override {
        // Slot 1 has equal bounds and so is exactly 100; slot 2 draws between 1 and 9, so tests
        // can check its range but not its value.
        tables->LuckyWheelSlotSO.SetRows({Slot(1, 2, 100, 100), Slot(2, 1, 1, 9)});
        engine::Clock::SetCurrent(clock);
    }
    // Removes the fake clock from the shared setting before another test runs.
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }

    static LuckyWheelSlotSO::RowType Slot(int32_t slot, int32_t resource, int32_t min,
                                          int32_t max) {
        LuckyWheelSlotSO::RowType row;
        row.Slot = slot;
        row.ResourceId = resource;
        row.AmountMin = min;
        row.AmountMax = max;
        row.MultiFactor = slot;
        return row;
    }
    void SetLocal(const DateTime& local) {
        // The dates in the tests carry no kind, so they are marked as local first. The conversion
        // uses the clock's current zone, which is why SetZone must come before this call.
        clock->Set(clock->ToUtc(DateTime::SpecifyKind(local, DateTimeKind::Local)));
    }
    static GD_LuckyWheel& wheel() { return GD_LuckyWheel::Instance(); }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(
        DateTime(2025, 3, 10, 9, 0, 0, DateTimeKind::Utc), "Europe/Berlin");
};

TEST_F(LuckyWheelFixture, AFirstLoadWritesTodaysWheel) {
    SetLocal(DateTime(2025, 3, 10, 15, 0, 0));
    wheel().LoadFromDb();
    EXPECT_TRUE(wheel().DateInQuota.EqualsExact(
        DateTimeOffset(DateTime(2025, 3, 10), TimeSpan::FromHours(1))));
    EXPECT_EQ(wheel().RemainedQuota, GD_LuckyWheel::DEFAULT_REMAINED_QUOTA);
    ASSERT_EQ(wheel().Slots.size(), 2u);
    EXPECT_EQ(wheel().Slots[0].Slot, 1);
    EXPECT_EQ(wheel().Slots[0].Resource, GameData::Resource(2, 100));
    EXPECT_EQ(wheel().Slots[0].MultiFactor, 1);
    EXPECT_GE(wheel().Slots[1].Resource.Amount, 1);
    EXPECT_LE(wheel().Slots[1].Resource.Amount, 9);
    EXPECT_EQ(Stored<DiskData::LuckyWheel>().size(), 1u);
}

// A spin is taken and saved, then the wheel is loaded again at another local time: only a later
// local calendar date gives a new quota and new slot amounts.
TEST_F(LuckyWheelFixture, ANewLocalDayRestoresTheQuota) {
    struct Case {
        const char* zone;
        DateTime spin;    // local
        DateTime reload;  // local
        bool reset;
    };
    // In New York 21:00 on 10 March is 01:00 UTC on the 11th, so a check by UTC date would renew
    // too early. On 26 October midnight is 22:00 UTC the evening before when read at +02:00, but
    // 23:00 UTC at the later +01:00, so comparing instants would see a new day.
    const Case cases[] = {
        {"Europe/Berlin", DateTime(2025, 3, 10, 0, 5, 0), DateTime(2025, 3, 10, 23, 55, 0), false},
        {"Europe/Berlin", DateTime(2025, 3, 10, 23, 55, 0), DateTime(2025, 3, 11, 0, 5, 0), true},
        // The UTC date has moved on, the local one has not.
        {"America/New_York", DateTime(2025, 3, 10, 10, 0, 0), DateTime(2025, 3, 10, 21, 0, 0),
         false},
        // Local midnight moves an hour later on the day clocks go back.
        {"Europe/Berlin", DateTime(2025, 10, 26, 0, 30, 0), DateTime(2025, 10, 26, 12, 0, 0),
         false},
        {"Europe/Berlin", DateTime(2025, 3, 29, 22, 0, 0), DateTime(2025, 3, 30, 9, 0, 0), true},
        {"Europe/Berlin", DateTime(2025, 3, 12, 9, 0, 0), DateTime(2025, 3, 11, 9, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.spin.ToString() + " -> " + c.reload.ToString());
        clock->SetZone(c.zone);
        SetLocal(c.spin);
        // Writes a full wheel dated at the spin time, whatever the previous case left behind.
        wheel().ResetLuckyWheel();
        const auto slots = wheel().Slots;
        // Spends the whole quota, so that zero after the reload means kept and the default means
        // renewed.
        for (int i = 0; i < GD_LuckyWheel::DEFAULT_REMAINED_QUOTA; ++i)
            wheel().DecreaseRemainedQuota();
        ASSERT_EQ(Stored<DiskData::LuckyWheel>()[0]->RemainedQuota, 0);

        SetLocal(c.reload);
        EXPECT_EQ(wheel().CheckDateQuotaToReset(), c.reset);
        // Drops the object, so the load has to decide from the stored date and quota.
        GD_LuckyWheel::ResetForTest();
        wheel().LoadFromDb();
        EXPECT_EQ(wheel().RemainedQuota, c.reset ? GD_LuckyWheel::DEFAULT_REMAINED_QUOTA : 0);
        EXPECT_EQ(wheel().DateInQuota.Date(), c.reset ? c.reload.Date() : c.spin.Date());
        // Slots are compared just for a kept wheel, because a new draw may happen to repeat the
        // old amounts.
        if (!c.reset) {
            EXPECT_EQ(wheel().Slots, slots);
        }
    }
}

TEST_F(LuckyWheelFixture, TheRunningGameNoticesANewDayWhenThePopupOpens) {
    SetLocal(DateTime(2025, 3, 10, 20, 0, 0));
    wheel().LoadFromDb();
    wheel().DecreaseRemainedQuota();
    EXPECT_FALSE(wheel().CheckDateQuotaToReset());
    // 20:00 plus five hours is 01:00 on 11 March, with no load in between.
    clock->Advance(TimeSpan::FromHours(5));
    ASSERT_TRUE(wheel().CheckDateQuotaToReset());
    wheel().ResetLuckyWheel();
    EXPECT_EQ(wheel().RemainedQuota, GD_LuckyWheel::DEFAULT_REMAINED_QUOTA);
    EXPECT_FALSE(wheel().CheckDateQuotaToReset());
    EXPECT_EQ(Stored<DiskData::LuckyWheel>()[0]->RemainedQuota,
              GD_LuckyWheel::DEFAULT_REMAINED_QUOTA);
}

}  // namespace
}  // namespace ramparion
