// The element boosts popup at its address in the booted game scene: its rows against the
// characters standing on castle places, the counts shown once per group, its place over the
// element button, and a tap outside it closing it.
#include <gtest/gtest.h>

#include "app/GameScreenFixture.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/ui/EventSystem.h"
#include "screens/home/ElementalDetails.h"
#include "state/GD_Character.h"

namespace ramparion::app {
namespace {

using Element = Define::Elemental;

// Replaces the boost rows for the length of a test. The table belongs to a process-wide singleton,
// so the old rows must go back or later tests would see these three.
class ElementalDetailsGameTest : public GameScreenFixture {
  protected:
    // The base class has booted the game by the time this body runs, so the new rows are in place
    // for popups opened afterwards, not for the boot.
    ElementalDetailsGameTest() {
        // Three boosts of one element needing 2, 2 and 4 of its characters.
        auto& boosts = DatabaseConfigManager::Instance().ElementalBoostSO.MutableRows();
        savedBoosts = boosts;
        boosts.clear();
        for (auto [count, value] : {std::pair{2, 5}, std::pair{2, 8}, std::pair{4, 15}}) {
            // The popup fills {Value} from the Value field: 5 turns the text into "gain 5%
            // attack".
            ElementalBoostSORow row;
            row.EntityCount = count;
            row.Elemental = Element::Berum;
            row.Desc = "gain {Value}% attack";
            row.Value = value;
            boosts.push_back(row);
        }
    }
    // Runs before the base destructor, so the rows are restored while the game still exists.
    ~ElementalDetailsGameTest() override {
        DatabaseConfigManager::Instance().ElementalBoostSO.MutableRows() = savedBoosts;
    }

    // `n` of the player's characters of the element on places, the others off them.
    static void Place(Element element, int32_t n) {
        const auto& table = DatabaseConfigManager::Instance().CharacterSO;
        int32_t placed = 0;
        for (GameData::Character& c : GD_Character::Instance().Characters) {
            if (table.GetById(c.Id).Elemental != element ||
                c.Type == Define::CharacterType::Castle ||
                c.Type == Define::CharacterType::CastleArcher) {
                c.Place = 0;
                continue;
            }
            // Places are numbered from 1 and the surplus gets 0: with n = 2 and three matching
            // characters they become 1, 2 and 0.
            c.Place = placed < n ? ++placed : 0;
        }
        // ASSERT leaves only this function; the test goes on with the failure recorded.
        ASSERT_EQ(placed, n) << "the save owns enough characters of the element";
    }
    // Owns every character of the element, as a test save may.
    static void OwnAll(Element element) {
        GD_Character& owned = GD_Character::Instance();
        for (const auto& row : DatabaseConfigManager::Instance().CharacterSO.Rows()) {
            if (row.Elemental != element) continue;
            if (row.Type != Define::CharacterType::Hero &&
                row.Type != Define::CharacterType::Leader &&
                row.Type != Define::CharacterType::Tower)
                continue;
            bool have = false;
            // Matching by id keeps a character already owned from being added a second time.
            for (const auto& c : owned.Characters) have = have || c.Id == row.Id;
            if (!have)
                owned.Characters.emplace_back(row.Id, 1, 0, row.Type, std::vector<int32_t>{});
        }
    }
    ElementalDetails* Open(Element element) {
        // The battle button stands in as the anchor, so the position test measures against this
        // button.
        engine::Button* anchor = home()->btnBattle.get();
        PopupUICtrl* popup = home()->OnElementalDetails_BerumClick(element, *anchor);
        app.StepFrames(2);
        // Null when no popup or content came up; callers assert on it before use.
        return popup && popup->ContentGO() ? popup->ContentGO()->GetComponent<ElementalDetails>()
                                           : nullptr;
    }

    std::vector<ElementalBoostSORow> savedBoosts;
};

TEST_F(ElementalDetailsGameTest, RowsMatchingThePlacedCountAreBrightAndCountsShowOncePerGroup) {
    OwnAll(Element::Berum);
    struct Case {
        int32_t placed;
        std::vector<bool> bright;
    };
    // A row is bright only on an exact match with its count. Three placed characters light
    // nothing, although two would be enough for the first pair, and four light the last row but
    // not the rows for 2.
    for (const Case& c : {Case{0, {false, false, false}}, Case{2, {true, true, false}},
                          Case{3, {false, false, false}}, Case{4, {false, false, true}}}) {
        SCOPED_TRACE(c.placed);
        Place(Element::Berum, c.placed);
        EXPECT_EQ(ElementalDetails::PlacedCount(Element::Berum), c.placed);
        ElementalDetails* details = Open(Element::Berum);
        ASSERT_NE(details, nullptr);
        const auto& rows = details->elementalEffectRows();
        ASSERT_EQ(rows.size(), 3u);
        for (size_t i = 0; i < rows.size(); ++i) {
            const engine::Color want =
                c.bright[i] ? ElementalEffectRow::kUnlocked : ElementalEffectRow::kLocked;
            EXPECT_EQ(rows[i]->txtDesc->color().r, want.r) << "row " << i;
        }
        EXPECT_EQ(rows[0]->txtDesc->text(), "gain 5% attack");
        EXPECT_EQ(rows[1]->txtDesc->text(), "gain 8% attack");
        // A hidden count stays in its row with alpha 0, so visibility is read from the colour's
        // alpha.
        EXPECT_GT(rows[0]->txtEntityCount->color().a, 0.5f);
        EXPECT_EQ(rows[1]->txtEntityCount->color().a, 0) << "the second 2 shows no count";
        EXPECT_GT(rows[2]->txtEntityCount->color().a, 0.5f);
        EXPECT_EQ(rows[2]->txtEntityCount->text(), "4");
        // Closed and given a second to go, so the next case opens a fresh popup for its own placed
        // count.
        PopupUICtrl::Enclosing(details->gameObject())->DestroyPopup();
        app.StepSeconds(1);
    }
}

TEST_F(ElementalDetailsGameTest, ItOpensAboveItsButtonAndATapOutsideClosesIt) {
    ElementalDetails* details = Open(Element::Berum);
    ASSERT_NE(details, nullptr);
    // The rectangles are read straight after this, so the layout has to be up to date first.
    engine::CanvasSystem::Current().UpdateLayout();
    const engine::Rect button = RectOf(std::string(kHome) + "CastleContent/BtnBattle");
    const engine::Rect panel = engine::RectTransform::Of(details->popupContent.get())->WorldRect();
    EXPECT_NEAR(panel.center().x, button.center().x, 1.0f) << "centred over its button";
    // Screen y grows upwards, so the panel's yMin is its lower edge and the button's yMax its
    // upper one.
    EXPECT_NEAR(panel.yMin(), button.yMax(), 1.0f) << "its lower edge on the button's upper one";

    // A tap on its own panel keeps it.
    engine::EventSystem::Current().SetSelectedGameObject(nullptr);
    driver.TapAt(panel.center());
    app.StepFrames(2);
    // If the popup were already gone here, the final check would pass without the outside tap
    // doing anything.
    ASSERT_TRUE(driver.Exists(std::string(kPopup) + "PopupElementalDetails(Clone)"));
    // A tap elsewhere closes it.
    driver.TapAt({panel.xMin() - 200, panel.center().y});
    app.StepSeconds(1);
    EXPECT_FALSE(driver.Exists(std::string(kPopup) + "PopupElementalDetails(Clone)"));
}

}  // namespace
}  // namespace ramparion::app
