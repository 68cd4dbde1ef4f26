/*
 * Instantiates the prefab named by each non-castle row of the shipped character table and each
 * wall row of the castle table, then checks what came out. The fixture loads the tables first and
 * registers the templates from them, so the loops and the registry work from the same rows. For a
 * unit, the row's type decides which controller must be present, Init is run on a record made from
 * the row, and the ShapeRenderer is compared with what BattlefieldPalette gives for that row. The
 * muted arrow address is tested apart from the fixture because it is plain string work.
 */
#include "battle/characters/CharacterPrefabs.h"

#include <gtest/gtest.h>

#include "battle/BattleTestSupport.h"
#include "battle/CharacterControllerHelper.h"
#include "battle/RangedAttackData.h"
#include "battle/TowerRangedAttackData.h"
#include "battle/characters/CharacterCanMoveController.h"
#include "battle/controllers/CastleArcherController.h"
#include "battle/controllers/CastleController.h"
#include "battle/controllers/CharacterNotAttackController.h"
#include "battle/controllers/CharacterNotMoveController.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/PictureBook.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Paths.h"
#include "engine/render/ShapeRenderer.h"
#include "screens/battlefield/BattlefieldPalette.h"

namespace ramparion::battle_test {
namespace {

using CT = Define::CharacterType;

// Every template the shipped tables name, set up the way the managers and summons set them up.
class CharacterPrefabsTest : public BattleTest {
  protected:
    // LoadTables has to come before Register, which is handed the two tables and would otherwise
    // see them without the shipped rows.
    CharacterPrefabsTest() {
        app.Service<engine::PhysicsWorld>();
        Config().LoadTables(engine::AssetsDir() / "config");
        CharacterPrefabs::Register(registry(), Config().CharacterSO, Config().CastleSO);
    }
    static engine::AssetRegistry& registry() { return engine::AssetRegistry::Current(); }
    // Identity (id, type, element) comes from the row, while the combat figures are fixed, so the
    // outcome of Init here does not hang on the shipped balance numbers.
    static GameData::Character RecordOf(const CharacterSORow& row) {
        GameData::Character record;
        record.Id = row.Id;
        record.Type = row.Type;
        record.Elemental = row.Elemental;
        record.level = 1;
        record.ATK = 10;
        record.ATKSpeed = 1;
        record.HP = 100;
        record.MoveSpeed = 3;
        record.ATKRange = 10;
        record.BossDMG = 100;
        return record;
    }
};

TEST_F(CharacterPrefabsTest, EveryShippedUnitRowBuildsAUnitThatSetsUp) {
    engine::PictureBook& pictures = app.Service<engine::PictureBook>();
    int built = 0;
    for (const CharacterSORow& row : Config().CharacterSO.Rows()) {
        if (row.Type == CT::Castle) continue;
        SCOPED_TRACE(row.PrfAddress);
        // Declared outside the macro because the assignment inside ASSERT_NO_THROW sits in a block
        // of its own, and the checks below still need the pointer.
        engine::GameObject* copy = nullptr;
        ASSERT_NO_THROW(copy = registry().Instantiate(row.PrfAddress));
        const GameData::Character record = RecordOf(row);
        switch (row.Type) {
            case CT::Hero:
            case CT::Tower:
                // Heroes and towers share one rule: CanAttack picks between the stationary
                // attacker's controller and the one that never attacks.
                if (row.CanAttack) {
                    auto* unit = copy->GetComponent<CharacterNotMoveController>();
                    ASSERT_NE(unit, nullptr);
                    // Comparing two booleans checks both directions: a tower must carry
                    // TowerRangedAttackData and a hero must not.
                    EXPECT_EQ(copy->GetComponent<TowerRangedAttackData>() != nullptr,
                              row.Type == CT::Tower);
                    EXPECT_NO_THROW(unit->Init(record, row.Type));
                } else {
                    auto* unit = copy->GetComponent<CharacterNotAttackController>();
                    ASSERT_NE(unit, nullptr);
                    EXPECT_NO_THROW(unit->Init(record, row.Type));
                }
                break;
            case CT::Leader:
            case CT::SummonUnit: {
                auto* unit = copy->GetComponent<CharacterCanMoveController>();
                ASSERT_NE(unit, nullptr);
                EXPECT_EQ(copy->layer(), row.Type == CT::Leader
                                             ? CharacterPrefabs::kLeaderLayer
                                             : CharacterPrefabs::kSummonUnitLayer);
                EXPECT_NO_THROW(unit->Init(record, row.Type));
                break;
            }
            case CT::CastleArcher:
                // An archer row stands for two templates, its own address and the muted variant.
                // Both are instantiated and initialised here; the copy made above is used just for
                // the appearance checks after the switch.
                for (const std::string& address :
                     {row.PrfAddress, CharacterPrefabs::MuteArrowAddress(row.PrfAddress)}) {
                    SCOPED_TRACE(address);
                    engine::GameObject* archer = registry().Instantiate(address);
                    auto* unit = archer->GetComponent<CastleArcherController>();
                    ASSERT_NE(unit, nullptr);
                    // The attack sound is what tells the two variants apart: set on the plain
                    // address, null on the muted one.
                    EXPECT_EQ(archer->GetComponent<RangedAttackData>()->AudioClipAttack != nullptr,
                              address == row.PrfAddress);
                    EXPECT_NO_THROW(unit->Init(record, row.Type));
                }
                break;
            // ADD_FAILURE does not return, so a row of a type not handled above is reported and
            // its appearance is still checked.
            default:
                ADD_FAILURE() << "unexpected unit type";
        }
        // Dressed by the template as the picture of its address, sized by its collider, on its
        // element's ring; the kind's shape stays for a missing picture font.
        auto* shape = copy->GetComponent<engine::ShapeRenderer>();
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->pictureName(), row.PrfAddress);
        EXPECT_NE(pictures.Find(row.PrfAddress), nullptr) << "no picture for " << row.PrfAddress;
        const engine::Vector3 size =
            BattlefieldPalette::UnitSize(row.Type, row.ColliderRadius, row.ColliderHeight);
        EXPECT_EQ(shape->size(), size);
        EXPECT_FLOAT_EQ(shape->pictureHeight(), BattlefieldPalette::PictureHeight(row.Type, size));
        EXPECT_EQ(shape->ring(), BattlefieldPalette::RingOf(row.Type, row.Elemental));
        // States the ring rule without the palette, so a mistake shared by RingOf and the template
        // still shows: a unit with an element has a ring, except a castle archer, which has none
        // whatever its element.
        EXPECT_EQ(shape->ring().has_value(),
                  row.Elemental != Define::Elemental::None && row.Type != CT::CastleArcher);
        EXPECT_EQ(shape->kind(), BattlefieldPalette::ShapeOf(row.Type));
        EXPECT_EQ(shape->color(), BattlefieldPalette::ForUnit(row.Type, row.Elemental));
        EXPECT_EQ(shape->initials(), engine::ShapeRenderer::InitialsOf(row.Name));
        ++built;
    }
    // Without this floor an empty or badly shortened table would pass, since the loop would have
    // nothing to check. At least 31 rows must get through.
    EXPECT_GT(built, 30);
}

// Castle rows are skipped in the unit test above; their wall templates are covered here instead.
TEST_F(CharacterPrefabsTest, EveryCastleBandHasAModel) {
    for (const CastleSORow& row : Config().CastleSO.Rows()) {
        SCOPED_TRACE(row.PrfWallAddress);
        engine::GameObject* copy = registry().Instantiate(row.PrfWallAddress);
        EXPECT_NE(copy->GetComponent<CastleController>(), nullptr);
    }
}

TEST(CharacterPrefabsAddressTest, MutedAddressReplacesOnlyTheEnding) {
    EXPECT_EQ(CharacterPrefabs::MuteArrowAddress("Castle Archer.prefab"),
              "Castle Archer (mute arrow sfx).prefab");
    // The folder name also contains ".prefab", so replacing the first match would give "Assets/a
    // (mute arrow sfx).prefab/..." and fail.
    EXPECT_EQ(CharacterPrefabs::MuteArrowAddress("Assets/a.prefab/Castle Archer.prefab"),
              "Assets/a.prefab/Castle Archer (mute arrow sfx).prefab");
}

}  // namespace
}  // namespace ramparion::battle_test
