#include "screens/battlefield/BattlefieldView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BattlefieldFixture.h"
#include "battle/GameManager.h"
#include "battle/controllers/CastlePrefabs.h"
#include "battle/monsters/MonsterPrefabs.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/assets/PictureBook.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/FakeClock.h"
#include "framework/SingletonRegistry.h"
#include "screens/battlefield/BattlefieldPalette.h"
#include "screens/town/TownBuildingManager.h"
#include "screens/town/TownPrefabs.h"
#include "state/GD_Building.h"
#include "state/GD_Castle.h"
#include "state/GD_CastleDefenseUnit.h"

namespace ramparion::battlefield_test {
namespace {

using engine::GameObject;
using engine::ShapeRenderer;
using engine::Vector2;
using engine::Vector3;

constexpr int32_t kTurtleShell = 1;  // a normal monster of the shipped table
constexpr int32_t kRockGolem = 16;   // a boss

class BattlefieldViewTest : public BattlefieldFixture {
  protected:
    GameObject* PlaceCastleOfLevel(int32_t level) {
        const CastleSORow* row = DatabaseConfigManager::Instance().CastleSO.FindByLevel(level);
        EXPECT_NE(row, nullptr);
        GameObject* castle = CastlePrefabs::BuildCastle(row ? row->Wall : 1, nullptr);
        castle->transform().SetPosition(CastlePrefabs::kCastlePosition);
        return castle;
    }
    GameObject* PlaceMonster(int32_t id, Vector3 at) {
        GameObject* monster = MonsterPrefabs::BuildMonster(id, nullptr);
        monster->transform().SetPosition(at);
        monster->transform().SetRotation(engine::Quaternion::Euler(0, 180, 0));
        return monster;
    }
    bool OnScreen(Vector3 world, int w = kWidth, int h = kHeight) {
        engine::Vector3 s = camera().WorldToScreenPoint(world);
        return s.z > 0 && s.x >= 0 && s.x <= w && s.y >= 0 && s.y <= h;
    }
};

TEST_F(BattlefieldViewTest, PictureHoldsCastleMonsterAndHeroAsTheirPictures) {
    GameObject* castle = PlaceCastleOfLevel(1);
    GameObject* monster = PlaceMonster(kTurtleShell, {12.4f, 0, 45});
    // On an outer place, clear of the castle's picture behind it.
    StandingUnit* hero =
        StandingUnit::Make(1, Define::CharacterType::Hero, Define::Elemental::Thera,
                           GD_Castle::ConvertPositionToVector3ForHeroPlace(4), "Hero");
    app.StepFrames(30);
    Render();

    auto* castleShape = castle->GetComponent<ShapeRenderer>();
    auto* monsterShape = monster->GetComponent<ShapeRenderer>();
    auto* heroShape = hero->gameObject()->GetComponent<ShapeRenderer>();
    ASSERT_NE(castleShape, nullptr);
    ASSERT_NE(monsterShape, nullptr);
    ASSERT_NE(heroShape, nullptr) << "the view dresses a unit without a shape";

    // Each drawn as its own picture where it stands, the hero on its element's ring.
    EXPECT_EQ(castleShape->pictureName(), BattlefieldPalette::kCastlePicture);
    EXPECT_EQ(monsterShape->pictureName(), "Turtle Shell.prefab");
    EXPECT_EQ(heroShape->pictureName(), "Archer.prefab");  // hero 1 of the table
    EXPECT_TRUE(PictureShows(*castleShape));
    EXPECT_TRUE(PictureShows(*monsterShape));
    EXPECT_TRUE(PictureShows(*heroShape));
    EXPECT_NE(castleShape->picture(), monsterShape->picture());
    EXPECT_TRUE(
        Near(RingColourOf(*heroShape), BattlefieldPalette::ForElement(Define::Elemental::Thera)));
    EXPECT_FALSE(monsterShape->ring().has_value());
    // The castle's wall still shows beside its picture.
    EXPECT_TRUE(Near(Drawn(CastlePrefabs::kCastlePosition + Vector3{-4.5f, 0.3f, 0}),
                     castleShape->color()));

    // Looking down the lane: the castle low on the screen, the monster up the lane above it,
    // bare lane in between.
    Vector2 castleAt = ScreenOf(CastlePrefabs::kCastlePosition);
    Vector2 monsterAt = ScreenOf(monster->transform().position());
    EXPECT_LT(castleAt.y, kHeight * 0.45f) << castleAt.y;
    EXPECT_GT(monsterAt.y, castleAt.y + kHeight * 0.2f) << castleAt.y << " " << monsterAt.y;
    Vector2 laneAt = ScreenOf({9.5f, 0, 40});
    EXPECT_TRUE(Near(target->ReadPixel(static_cast<int>(laneAt.x), static_cast<int>(laneAt.y)),
                     BattlefieldPalette::Lane()));
    Vector2 fieldAt = ScreenOf({7.0f, 0, 44});
    EXPECT_TRUE(Near(target->ReadPixel(static_cast<int>(fieldAt.x), static_cast<int>(fieldAt.y)),
                     BattlefieldPalette::Field()));
    // The ground reaches the picture's lower corners: no background under the field.
    EXPECT_TRUE(Near(target->ReadPixel(2, 1), BattlefieldPalette::Field()));
    EXPECT_TRUE(Near(target->ReadPixel(kWidth - 3, 1), BattlefieldPalette::Field()));
}

TEST_F(BattlefieldViewTest, NearerMonsterDrawsOverFartherOne) {
    // Made nearer first, so only the depth order can put it on top.
    GameObject* nearer = PlaceMonster(kTurtleShell, {12.4f, 0, 44.0f});
    GameObject* farther = PlaceMonster(kRockGolem, {12.4f, 0, 44.4f});
    auto* nearShape = nearer->GetComponent<ShapeRenderer>();
    auto* farShape = farther->GetComponent<ShapeRenderer>();
    // Pictures draw in the same order as shapes; solid shapes make the cover plain to read.
    nearShape->SetPicture("", 0);
    farShape->SetPicture("", 0);
    nearShape->SetInitials("");
    farShape->SetInitials("");
    ASSERT_FALSE(Near(nearShape->color(), farShape->color()));
    app.Step();
    // Upright, where the taller farther body still covers the nearer one's centre on screen.
    Render(720, 1280);

    // The nearer body's centre, which the larger farther one covers as well.
    Vector3 nearCentre = nearer->transform().TransformPoint(nearShape->center());
    Vector3 farCentre = farther->transform().TransformPoint(farShape->center());
    Vector2 probe = ScreenOf(nearCentre);
    float farRadius = Vector2::Distance(
        ScreenOf(farCentre),
        ScreenOf(farCentre + camera().transform().right() * farShape->size().x * 0.5f));
    ASSERT_LT(Vector2::Distance(probe, ScreenOf(farCentre)), farRadius)
        << probe.x << "," << probe.y << " far " << ScreenOf(farCentre).x << ","
        << ScreenOf(farCentre).y;
    EXPECT_TRUE(Near(target->ReadPixel(static_cast<int>(probe.x), static_cast<int>(probe.y)),
                     nearShape->color()));

    // Walking past it turns the order round.
    nearer->transform().SetPosition({12.4f, 0, 44.8f});
    Render(720, 1280);
    Vector2 swapped = ScreenOf(nearer->transform().TransformPoint(nearShape->center()));
    EXPECT_TRUE(Near(target->ReadPixel(static_cast<int>(swapped.x), static_cast<int>(swapped.y)),
                     farShape->color()));
}

struct ScreenCase {
    const char* name;
    int width;
    int height;
};

// The game's landscape shapes first, then the upright ones it must still fit.
const ScreenCase kScreens[] = {
    {"Landscape", 1920, 1080},   {"SmallWindow", 1280, 720}, {"Ultrawide", 2560, 1080},
    {"PhoneUpright", 720, 1280}, {"TallPhone", 1080, 2400},  {"Tablet", 1536, 2048},
};

// Share of the picture the lane covers at least (8 % at 16:9, 6 % at 21:9, where the castle and
// its places take the rest of the height); looking along the ground it was 3 %.
constexpr float kLeastLaneShare = 0.06f;

class BattlefieldFramingTest : public BattlefieldViewTest,
                               public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(BattlefieldFramingTest, WholeLaneAndEveryPlaceStayOnScreen) {
    const ScreenCase& c = GetParam();
    Render(c.width, c.height);
    EXPECT_EQ(camera().pixelWidth(), c.width);
    EXPECT_TRUE(view->FrameCamera());

    std::vector<Vector3> mustShow = {
        {BattlefieldView::kLaneXMin, 0, BattlefieldView::kFarZ},
        {BattlefieldView::kLaneXMax, 0, BattlefieldView::kFarZ},
        CastlePrefabs::kCastlePosition,
        GD_Castle::ConvertPositionToVector3ForTowerPlace(1),
        GD_Castle::ConvertPositionToVector3ForTowerPlace(2),
        GD_Castle::ConvertPositionToVector3ForTowerPlace(4),
        GD_CastleDefenseUnit::ConvertPositionToVector3(11),
        GD_CastleDefenseUnit::ConvertPositionToVector3(12),
    };
    for (int place : {1, 4, 5, 9, 10})
        mustShow.push_back(GD_Castle::ConvertPositionToVector3ForHeroPlace(place));
    for (const Vector3& p : mustShow)
        EXPECT_TRUE(OnScreen(p, c.width, c.height)) << p.x << ", " << p.y << ", " << p.z;

    // Down the lane, not from above: the far end is narrower on screen than the near end.
    float farWidth = ScreenOf({BattlefieldView::kLaneXMax, 0, BattlefieldView::kFarZ}).x -
                     ScreenOf({BattlefieldView::kLaneXMin, 0, BattlefieldView::kFarZ}).x;
    float nearWidth = ScreenOf({BattlefieldView::kLaneXMax, 0, BattlefieldView::kLaneNearZ}).x -
                      ScreenOf({BattlefieldView::kLaneXMin, 0, BattlefieldView::kLaneNearZ}).x;
    EXPECT_LT(farWidth, nearWidth);
    EXPECT_GT(view->pitch(), 5.0f);
    EXPECT_LT(view->pitch(), 89.0f);

    // The lane monsters walk takes a good part of any picture, not a sliver across it.
    const Vector2 lane[4] = {ScreenOf({BattlefieldView::kLaneXMin, 0, BattlefieldView::kLaneNearZ}),
                             ScreenOf({BattlefieldView::kLaneXMax, 0, BattlefieldView::kLaneNearZ}),
                             ScreenOf({BattlefieldView::kLaneXMax, 0, BattlefieldView::kFarZ}),
                             ScreenOf({BattlefieldView::kLaneXMin, 0, BattlefieldView::kFarZ})};
    float area = 0;
    for (int i = 0; i < 4; ++i)
        area += lane[i].x * lane[(i + 1) % 4].y - lane[(i + 1) % 4].x * lane[i].y;
    const float share = std::fabs(area) * 0.5f / static_cast<float>(c.width * c.height);
    EXPECT_GT(share, kLeastLaneShare) << share;
    // Its far end shows well up the picture, its near end low down.
    EXPECT_GT(lane[3].y, c.height * 0.75f);
    EXPECT_LT(lane[0].y, c.height * 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, BattlefieldFramingTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattlefieldViewTest, ABattleFrameDrawsNoGlyphAfterTheFirstFrames) {
    PlaceCastleOfLevel(1);
    std::vector<GameObject*> monsters;
    for (int i = 0; i < 6; ++i)
        monsters.push_back(PlaceMonster(i % 2 ? kTurtleShell : kRockGolem,
                                        {9.5f + static_cast<float>(i), 0, 40.0f + i}));
    StandingUnit::Make(1, Define::CharacterType::Hero, Define::Elemental::Thera,
                       GD_Castle::ConvertPositionToVector3ForHeroPlace(1), "Hero");
    app.Step();
    Render();
    Render();
    const engine::PictureBook& pictures = app.Service<engine::PictureBook>();
    const int64_t first = pictures.glyphRenders();
    // The castle, the archer hero and the two kinds of monster, each drawn once; the boss's
    // crown is a glyph of its own.
    EXPECT_EQ(first, 5);
    for (int frame = 0; frame < 10; ++frame) {
        for (GameObject* m : monsters)
            m->transform().SetPosition(m->transform().position() + Vector3{0, 0, -0.3f});
        // Another of a kind already on the field.
        if (frame == 5) PlaceMonster(kTurtleShell, {12, 0, 50});
        app.Step();
        Render();
    }
    EXPECT_EQ(pictures.glyphRenders(), first);
}

TEST_F(BattlefieldViewTest, ReframesWhenThePictureSizeChanges) {
    Render(1920, 1080);
    float landscape = view->pitch();
    Render(720, 1280);
    EXPECT_NE(view->pitch(), landscape);
    EXPECT_TRUE(OnScreen({BattlefieldView::kLaneXMin, 0, BattlefieldView::kFarZ}, 720, 1280));
    EXPECT_TRUE(OnScreen(GD_Castle::ConvertPositionToVector3ForTowerPlace(2), 720, 1280));
    Render(1920, 1080);
    EXPECT_FLOAT_EQ(view->pitch(), landscape);
}

TEST_F(BattlefieldViewTest, DressesOnlyInitialisedUnitsWithoutAShape) {
    StandingUnit* hero =
        StandingUnit::Make(6, Define::CharacterType::Hero, Define::Elemental::Berum,
                           GD_Castle::ConvertPositionToVector3ForHeroPlace(3), "Hero");
    // Before its Init: no kind yet.
    auto* pending = GameObject::Create("Pending")->AddComponent<StandingUnit>();
    // A unit whose template drew it already.
    StandingUnit* drawn = StandingUnit::Make(27, Define::CharacterType::Tower,
                                             Define::Elemental::Thera, {18.5f, 0, 35}, "Tower");
    drawn->gameObject()->AddComponent<ShapeRenderer>(engine::ShapeKind::Box, engine::Color::red(),
                                                     Vector3{1, 1, 1});
    // Not in the tables: dressed by its kind and named after its object.
    StandingUnit* stranger = StandingUnit::Make(900, Define::CharacterType::SummonUnit,
                                                Define::Elemental::Ocus, {12, 0, 40}, "Odd Bird");

    EXPECT_EQ(view->DressNewUnits(), 3);
    auto* heroShape = hero->gameObject()->GetComponent<ShapeRenderer>();
    ASSERT_NE(heroShape, nullptr);
    EXPECT_EQ(heroShape->pictureName(), "Fire Mage.prefab");
    EXPECT_EQ(heroShape->ring(), BattlefieldPalette::ForElement(Define::Elemental::Berum));
    EXPECT_EQ(heroShape->initials(), "FM");
    EXPECT_EQ(heroShape->color(), BattlefieldPalette::ForElement(Define::Elemental::Berum));
    EXPECT_EQ(pending->gameObject()->GetComponent<ShapeRenderer>(), nullptr);
    EXPECT_EQ(drawn->gameObject()->GetComponents<ShapeRenderer>().size(), 1u);
    EXPECT_EQ(drawn->gameObject()->GetComponent<ShapeRenderer>()->color(), engine::Color::red());
    auto* strangerShape = stranger->gameObject()->GetComponent<ShapeRenderer>();
    ASSERT_NE(strangerShape, nullptr);
    EXPECT_EQ(strangerShape->initials(), "OB");
    // No picture goes by its name: it draws as its kind's shape.
    app.Service<engine::PictureBook>();
    Render();
    EXPECT_EQ(strangerShape->picture(), nullptr);
    EXPECT_NE(heroShape->picture(), nullptr);
    EXPECT_EQ(strangerShape->color(), BattlefieldPalette::ForUnit(Define::CharacterType::SummonUnit,
                                                                  Define::Elemental::Ocus));

    EXPECT_EQ(view->DressNewUnits(), 0) << "each unit is seen once";
    pending->Init(27, Define::CharacterType::Tower, Define::Elemental::Thera);
    pending->SetStatsModule(
        std::make_shared<StatsModule>(pending->gameObject(), 27, Define::CharacterType::Tower,
                                      Define::Elemental::Thera, AttributeStats{}));
    EXPECT_EQ(view->DressNewUnits(), 1);
    EXPECT_NE(pending->gameObject()->GetComponent<ShapeRenderer>(), nullptr);
}

// What the home view must show: the castle and every town place of the shipped tables, with the
// roof of a building on it.
std::vector<Vector3> HomeMustShow() {
    std::vector<Vector3> points = {CastlePrefabs::kCastlePosition,
                                   {CastlePrefabs::kCastlePosition.x - 5, 4, 33},
                                   {CastlePrefabs::kCastlePosition.x + 5, 4, 33}};
    for (int32_t place : {1000, 1001, 1, 2, 3}) {
        Vector3 at = GD_Castle::ConvertPositionToVector3ForTownPlace(place);
        points.push_back(at);
        points.push_back(at + Vector3{0, BattlefieldPalette::TallestBuilding(), 0});
    }
    return points;
}

class HomeFramingTest : public BattlefieldViewTest,
                        public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(HomeFramingTest, CastleAndEveryTownPlaceStayOnScreen) {
    const ScreenCase& c = GetParam();
    view->ShowView(BattlefieldView::View::Home, true);
    Render(c.width, c.height);
    EXPECT_TRUE(view->FrameCamera());
    for (const Vector3& p : HomeMustShow())
        EXPECT_TRUE(OnScreen(p, c.width, c.height)) << p.x << ", " << p.y << ", " << p.z;
    // Seen from the town's side: its places lower on the screen than the castle.
    EXPECT_LT(ScreenOf(GD_Castle::ConvertPositionToVector3ForTownPlace(1000)).y,
              ScreenOf(CastlePrefabs::kCastlePosition).y);
    EXPECT_LT(ScreenOf(GD_Castle::ConvertPositionToVector3ForTownPlace(3)).y,
              ScreenOf(CastlePrefabs::kCastlePosition).y);
    // The field reaches under the town down to the picture's lower corners.
    Render(c.width, c.height);
    EXPECT_TRUE(Near(target->ReadPixel(2, 1), BattlefieldPalette::Field()));
    EXPECT_TRUE(Near(target->ReadPixel(c.width - 3, 1), BattlefieldPalette::Field()));
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeFramingTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The camera following a battle manager from the home view to the battle view and back.
class CameraMoveTest : public BattlefieldViewTest {
  protected:
    // Frames of a whole move, rounded up, at the fixed 1/60 s step.
    static constexpr int kMoveFrames =
        static_cast<int>(BattlefieldView::kMoveSeconds * 60 + 0.999f);

    CameraMoveTest() {
        battleAt = camera().transform().position();
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    }

    Vector3 At() { return camera().transform().position(); }
    void Enter(BattleState state) {
        manager->SetBattleState(state);
        app.Step();
    }

    GameManager* manager = nullptr;
    Vector3 battleAt;
};

TEST_F(CameraMoveTest, WithoutAManagerANewViewShowsHomeAndStaysWherePut) {
    // Gone before the views' first frame, as in a scene that never had one.
    engine::DestroyImmediate(manager->gameObject());
    auto* fresh = GameObject::Create("Fresh")->AddComponent<BattlefieldView>();
    EXPECT_EQ(fresh->view(), BattlefieldView::View::Home);
    app.StepFrames(3);
    EXPECT_EQ(fresh->view(), BattlefieldView::View::Home);
    EXPECT_FALSE(fresh->moving());
    EXPECT_EQ(view->view(), BattlefieldView::View::Battle);
    EXPECT_FALSE(view->moving());
    EXPECT_TRUE(Vector3::Approximately(At(), battleAt));
}

TEST_F(CameraMoveTest, FollowsBattleStartAndEndWithAnEasedMove) {
    // The state the manager is found in is taken at once.
    Enter(BattleState::Ready);
    EXPECT_EQ(view->view(), BattlefieldView::View::Home);
    EXPECT_FALSE(view->moving());
    const Vector3 homeAt = At();
    const float homePitch = view->pitch();
    ASSERT_GT(Vector3::Distance(homeAt, battleAt), 5.0f);

    Enter(BattleState::GoingOn);
    EXPECT_EQ(view->view(), BattlefieldView::View::Battle);
    EXPECT_TRUE(view->moving());
    // Eased: the first frame moves less than an even share of the way.
    const float whole = Vector3::Distance(homeAt, battleAt);
    EXPECT_LT(Vector3::Distance(At(), homeAt), whole / kMoveFrames);
    EXPECT_GT(Vector3::Distance(At(), homeAt), 0.0f);

    app.StepFrames(kMoveFrames / 2 - 1);
    EXPECT_TRUE(view->moving());
    EXPECT_NEAR(Vector3::Distance(At(), homeAt), whole / 2, whole * 0.1f);
    EXPECT_GT(std::abs(view->pitch() - homePitch), 0.0f);

    app.StepFrames(kMoveFrames - kMoveFrames / 2);
    EXPECT_FALSE(view->moving());
    EXPECT_TRUE(Vector3::Approximately(At(), battleAt));
    for (const Vector3& p : BattlefieldView::KeyPoints()) EXPECT_TRUE(OnScreen(p));

    // The end pause keeps the battle in view; back in Ready the camera goes home.
    Enter(BattleState::Ended);
    EXPECT_FALSE(view->moving());
    EXPECT_TRUE(Vector3::Approximately(At(), battleAt));
    Enter(BattleState::Ready);
    EXPECT_EQ(view->view(), BattlefieldView::View::Home);
    app.StepFrames(kMoveFrames);
    EXPECT_FALSE(view->moving());
    EXPECT_TRUE(Vector3::Approximately(At(), homeAt));
    EXPECT_FLOAT_EQ(view->pitch(), homePitch);
}

struct SpeedCase {
    const char* name;
    float timeScale;
};

class CameraMoveSpeedTest : public CameraMoveTest,
                            public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(CameraMoveSpeedTest, TakesTheSameRealTimeAtAnyBattleSpeed) {
    Enter(BattleState::Ready);
    app.time().SetTimeScale(GetParam().timeScale);
    Enter(BattleState::GoingOn);
    app.StepFrames(kMoveFrames - 3);
    EXPECT_TRUE(view->moving());
    app.StepFrames(3);
    EXPECT_FALSE(view->moving());
    EXPECT_TRUE(Vector3::Approximately(At(), battleAt));
}

INSTANTIATE_TEST_SUITE_P(Speeds, CameraMoveSpeedTest,
                         ::testing::Values(SpeedCase{"Paused", 0}, SpeedCase{"Normal", 1},
                                           SpeedCase{"Fast", 1.5f}, SpeedCase{"Fastest", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraMoveTest, TurningBackHalfwayGoesOnFromWhereTheCameraIs) {
    Enter(BattleState::Ready);
    const Vector3 homeAt = At();
    Enter(BattleState::GoingOn);
    app.StepFrames(kMoveFrames / 2);
    const Vector3 halfway = At();
    // The battle ends at once (a give-up): no jump back to either end of the move.
    Enter(BattleState::Ready);
    EXPECT_LT(Vector3::Distance(At(), halfway), Vector3::Distance(homeAt, battleAt) / 10);
    app.StepFrames(kMoveFrames);
    EXPECT_FALSE(view->moving());
    EXPECT_TRUE(Vector3::Approximately(At(), homeAt));
}

TEST_F(CameraMoveTest, ResizeDuringAMoveEndsOnTheNewSizesFraming) {
    Enter(BattleState::Ready);
    Render(720, 1280);
    Enter(BattleState::GoingOn);
    app.StepFrames(kMoveFrames / 3);
    Render(1920, 1080);
    EXPECT_TRUE(view->moving());
    app.StepFrames(kMoveFrames);
    for (const Vector3& p : BattlefieldView::KeyPoints()) EXPECT_TRUE(OnScreen(p, 1920, 1080));

    Enter(BattleState::Ready);
    app.StepFrames(kMoveFrames);
    Render(1080, 2400);
    for (const Vector3& p : HomeMustShow()) EXPECT_TRUE(OnScreen(p, 1080, 2400));
}

// The home view over a new game's town: the gold mine and the storage loaded on their places.
class HomePictureTest : public BattlefieldViewTest {
  protected:
    HomePictureTest() {
        engine::Clock::SetCurrent(clock);
        TownPrefabs::Register(engine::AssetRegistry::Current(),
                              DatabaseConfigManager::Instance().TownBuildingSO);
    }
    ~HomePictureTest() override {
        engine::Clock::SetCurrent(nullptr);
        SingletonRegistry::ResetAllForTest();
    }

    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
};

TEST_F(HomePictureTest, TownBuildingsShowAsTheirPicturesOnTheField) {
    GameObject* castle = PlaceCastleOfLevel(1);
    GD_Building::Instance().Buildings = {{1, 1000}, {5, 1001}};
    TownBuildingManager town;
    engine::Task<void> loading = town.LoadToMap();
    for (int i = 0; i < 60 && !loading.IsCompleted(); ++i) app.Step();
    ASSERT_TRUE(loading.IsCompleted());
    loading.Result();
    ASSERT_EQ(town.Buildings().size(), 2u);
    view->ShowView(BattlefieldView::View::Home, true);
    Render();

    const Define::Building kinds[] = {Define::Building::GoldMine, Define::Building::Storage};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(town.Buildings()[i]->name());
        auto* shape = town.Buildings()[i]->GetComponent<ShapeRenderer>();
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->pictureName(), DatabaseConfigManager::Instance()
                                            .TownBuildingSO.GetById(static_cast<int32_t>(kinds[i]))
                                            .PrfAddress);
        EXPECT_TRUE(PictureShows(*shape));
        const Vector3 at = town.Buildings()[i]->transform().position();
        EXPECT_TRUE(OnScreen(at + Vector3{0, shape->size().y, 0}));
        // Field beside it, not sky.
        Vector2 beside = ScreenOf(at + Vector3{shape->size().x, 0, 0});
        EXPECT_TRUE(Near(target->ReadPixel(static_cast<int>(beside.x), static_cast<int>(beside.y)),
                         BattlefieldPalette::Field()));
    }
    // The mine and the storage apart and the castle beyond them.
    EXPECT_FALSE(
        Near(BattlefieldPalette::ForBuilding(kinds[0]), BattlefieldPalette::ForBuilding(kinds[1])));
    auto* castleShape = castle->GetComponent<ShapeRenderer>();
    ASSERT_NE(castleShape, nullptr);
    EXPECT_TRUE(PictureShows(*castleShape));
    EXPECT_GT(ScreenOf(castle->transform().position()).y,
              ScreenOf(town.Buildings()[1]->transform().position()).y);
}

}  // namespace
}  // namespace ramparion::battlefield_test
