// The status icons over characters, driven by the effect messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/SingletonObserver.h"
#include "screens/home/HudFixture.h"

namespace ramparion::hud_test {
namespace {

using Type = Define::CharacterType;
using Status = EffectAddRemove::EStatus;

// Puts one monster into a started battle, gives it a row of status icons and drives that row with
// effect messages. Messages are keyed by the hash of the unit's game object, so a test sends one,
// then reads the row found under the same hash. The constructor's order matters: the unit is
// stepped once before its death listeners are counted, and the row is added after the count. The
// manager's own listener is therefore whatever stands above that baseline.
class EffectOnSelfUIManagerTest : public HudFixture {
  protected:
    EffectOnSelfUIManagerTest() {
        StartBattle();
        unit = StandingUnit::Make(1, Type::Monster, Define::Elemental::None, {12, 0, 45});
        // The battlefield's own effects take the unit up on the next frame.
        app.Step();
        ownListeners = unit->StatsModule()->OnDied.Count();
        icons()->AddObject(unit->gameObject(), Type::Monster);
        hash = static_cast<int32_t>(unit->gameObject()->GetHashCode());
    }

    // A target of 0 means the fixture's own unit, so hash 0 itself cannot be addressed.
    void Send(const std::string& effect, Status status, int32_t to = 0) {
        SingletonObserver<EffectAddRemove>::Instance().Notify(
            EffectAddRemove(to ? to : hash, effect, status));
    }
    // Gives an empty list both for a missing row and for a row without icons, so tests that must
    // tell these apart also ask for Count() or the row.
    std::vector<std::string> Icons() {
        std::vector<std::string> names;
        if (EffectOnSelfUI* row = icons()->Row(hash))
            for (const auto& item : row->effectOnSelf_Items)
                if (item) names.push_back(item->EffectName());
        return names;
    }

    StandingUnit* unit = nullptr;
    size_t ownListeners = 0;
    int32_t hash = 0;
};

TEST_F(EffectOnSelfUIManagerTest, InitLoadsExactlyThePicturesOfTheThreeEffects) {
    const auto& pictures = icons()->spriteEffectDic();
    ASSERT_EQ(pictures.size(), 3u);
    for (const char* name : {"Freeze", "Stun", "Slow"}) {
        ASSERT_TRUE(pictures.count(name)) << name;
        EXPECT_NE(pictures.at(name), nullptr) << name;
    }
}

TEST_F(EffectOnSelfUIManagerTest, IconsComeAndGoByTheMessages) {
    Send("Stun", Status::Add);
    Send("Freeze", Status::Add);
    Send("Freeze", Status::Add);
    Send("Knockback", Status::Add);
    Send("Slow", Status::None);
    EXPECT_EQ(Icons(), (std::vector<std::string>{"Stun", "Freeze", "Freeze"}))
        << "a second freeze shows twice; effects without a picture show nothing";
    EXPECT_TRUE(icons()->Row(hash)->gameObject()->activeSelf()) << "a row with icons shows";
    EXPECT_EQ(icons()->Row(hash)->effectOnSelf_Items.front()->imgEffect->sprite(),
              icons()->spriteEffectDic().at("Stun"));
    // One remove takes one icon: of the two freezes one stays. Removing Slow, which has no icon
    // here, changes nothing.
    Send("Freeze", Status::Remove);
    Send("Slow", Status::Remove);
    EXPECT_EQ(Icons(), (std::vector<std::string>{"Stun", "Freeze"}));
    Send("Stun", Status::Remove);
    Send("Freeze", Status::Remove);
    EXPECT_TRUE(Icons().empty());
    EXPECT_FALSE(icons()->Row(hash)->HaveEffect());
    EXPECT_FALSE(icons()->Row(hash)->gameObject()->activeSelf()) << "an empty row is hidden";
}

TEST_F(EffectOnSelfUIManagerTest, AMessageForAnUnknownUnitOrAfterTheBattleChangesNothing) {
    Send("Stun", Status::Add, hash + 1000);
    EXPECT_TRUE(Icons().empty());
    EndBattle();
    EXPECT_EQ(icons()->Count(), 0u);
    Send("Stun", Status::Add);
    EXPECT_EQ(icons()->Count(), 0u);
}

TEST_F(EffectOnSelfUIManagerTest, ADeathTakesTheRowWithAllItsIcons) {
    Send("Stun", Status::Add);
    Send("Slow", Status::Add);
    unit->StatsModule()->TakeDMG(1e9f, Define::Elemental::None);
    // The row leaves the manager at once, within the damage call; the icon objects are looked for
    // only after a further frame.
    EXPECT_EQ(icons()->Count(), 0u);
    app.Step();
    EXPECT_TRUE(app.world().FindAll<EffectOnSelfUI_Item>(true).empty());
    EXPECT_EQ(unit->StatsModule()->OnDied.Count(), ownListeners) << "the manager stopped listening";
}

TEST_F(EffectOnSelfUIManagerTest, ARowReplacedUnderItsKeyIsDestroyedAndRowsFollowTheirUnit) {
    Send("Stun", Status::Add);
    // The same game object gives the same key, so this replaces the first row. A listener left
    // over from it would make the count ownListeners + 2.
    icons()->AddObject(unit->gameObject(), Type::Monster);
    app.Step();
    EXPECT_EQ(app.world().FindAll<EffectOnSelfUI>(true).size(), 1u);
    EXPECT_EQ(unit->StatsModule()->OnDied.Count(), ownListeners + 1)
        << "one death listener for one row";
    Send("Slow", Status::Add);
    unit->transform().SetPosition({9, 0, 40});
    // The row follows the unit during the frame, and the layout must be updated after that, or the
    // rectangle read below could be stale.
    app.Step();
    engine::CanvasSystem::Current().UpdateLayout();
    EffectOnSelfUI* row = icons()->Row(hash);
    const engine::Vector2 at = ScreenOf(unit->transform().position());
    const float scale =
        row->gameObject()->GetComponentInParent<engine::Canvas>()->rootCanvas()->scaleFactor();
    const engine::Vector2 centre =
        engine::RectTransform::Of(row->gameObject())->WorldRect().center();
    EXPECT_NEAR(centre.x, at.x, 0.5f);
    // The offset is in canvas units and the scale turns it into screen pixels: at scale 1 the
    // row's centre lies 100 above the unit's point.
    EXPECT_NEAR(centre.y, at.y + 100 * scale, 0.5f) << "the unit's EffectOnSelfOffsetY";
}

}  // namespace
}  // namespace ramparion::hud_test
