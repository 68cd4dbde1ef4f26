#pragma once
// The battlefield view over the shipped tables, drawn off-screen at the game's landscape size,
// with a bare unit type for placing player units and ways to read a shape's or a unit picture's
// colour off the frame.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "screens/battlefield/BattlefieldView.h"

namespace ramparion::battlefield_test {

// A unit with only identity and stats, as a manager's Init leaves it.
class StandingUnit : public BaseCharacterController {
  public:
    BaseAttackModule* AttackModule() const override { return nullptr; }
    ramparion::MovementModule* MovementModule() const override { return nullptr; }

    static StandingUnit* Make(int32_t id, Define::CharacterType type, Define::Elemental element,
                              engine::Vector3 at, const char* name = "Unit") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetPosition(at);
        auto* unit = go->AddComponent<StandingUnit>();
        unit->Init(id, type, element);
        AttributeStats base;
        base.HP = 100;
        unit->SetStatsModule(std::make_shared<ramparion::StatsModule>(go, id, type, element, base));
        unit->StatsModule()->SetHP(100);
        return unit;
    }
};

inline bool Near(engine::Color a, engine::Color b, float tolerance = 3.0f / 255) {
    auto close = [&](float x, float y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

class BattlefieldFixture : public ::testing::Test {
  protected:
    // The game's own screen: 16:9 landscape, as screenshots take it.
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    BattlefieldFixture() {
        engine::Random::Default().SetSeed(20);
        engine::GameObject::Create("[DatabaseConfigManager]")
            ->AddComponent<DatabaseConfigManager>()
            ->LoadTables(engine::AssetsDir() / "config");
        app.Service<engine::RenderPipeline>().SetScreenSize(kWidth, kHeight);
        view = engine::GameObject::Create("Battlefield")->AddComponent<BattlefieldView>();
        // No battle manager here to move the camera: look down the lane at the fight.
        view->ShowView(BattlefieldView::View::Battle, true);
    }
    ~BattlefieldFixture() override {
        DatabaseConfigManager::ResetForTest();
        GameAccessVariable::ResetForTest();
    }

    engine::Camera& camera() { return *view->camera(); }

    // Draws the current frame off-screen at w x h.
    engine::SdlRenderer& Render(int w = kWidth, int h = kHeight) {
        if (!target || target->width() != w || target->height() != h)
            target = engine::SdlRenderer::CreateOffscreen(w, h);
        app.Service<engine::RenderPipeline>().SetScreenSize(w, h);
        app.Service<engine::RenderPipeline>().Render(*target);
        return *target;
    }

    engine::Vector2 ScreenOf(engine::Vector3 world) {
        engine::Vector3 s = camera().WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    // The drawn colour `below` of the shape's height under its centre, clear of its initials.
    engine::Color ColourOf(const engine::ShapeRenderer& shape, float below = 0.3f) {
        const engine::Transform& t = shape.transform();
        float height = shape.size().y * t.lossyScale().y;
        engine::Vector3 at =
            t.TransformPoint(shape.center()) - camera().transform().up() * (height * below);
        engine::Vector2 s = ScreenOf(at);
        return target->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    // A spot of the unit's picture where it is one flat colour, as the world point it is drawn
    // at and that colour; none before the picture's first draw or where it has no flat spot.
    struct PictureSpot {
        engine::Vector3 world;
        engine::Color colour;
    };
    std::optional<PictureSpot> FlatSpotOf(const engine::ShapeRenderer& shape) {
        const engine::SpritePtr& s = shape.picture();
        if (!s || !s->pixels) return std::nullopt;
        const auto& px = *s->pixels;
        auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * s->width + x) * 4]; };
        constexpr int kReach = 3;
        std::optional<std::pair<int, int>> best;
        int bestDistance = 0;
        for (int y = kReach; y < s->height - kReach; y += 2)
            for (int x = kReach; x < s->width - kReach; x += 2) {
                const uint8_t* c = at(x, y);
                bool flat = c[3] == 255;
                for (int dy = -kReach; flat && dy <= kReach; ++dy)
                    for (int dx = -kReach; flat && dx <= kReach; ++dx) {
                        const uint8_t* p = at(x + dx, y + dy);
                        flat = p[3] == 255 && std::abs(p[0] - c[0]) <= 4 &&
                               std::abs(p[1] - c[1]) <= 4 && std::abs(p[2] - c[2]) <= 4;
                    }
                int distance = std::abs(x - s->width / 2) + std::abs(y - s->height / 2);
                if (flat && (!best || distance < bestDistance)) {
                    best = {x, y};
                    bestDistance = distance;
                }
            }
        if (!best) return std::nullopt;
        const engine::Transform& t = shape.transform();
        const engine::Transform& ct = camera().transform();
        const float h = shape.pictureHeight() * t.lossyScale().y;
        const float w = h * static_cast<float>(s->width) / static_cast<float>(s->height);
        const float u = (static_cast<float>(best->first) + 0.5f) / static_cast<float>(s->width);
        const float v =
            1 - (static_cast<float>(best->second) + 0.5f) / static_cast<float>(s->height);
        const engine::Vector3 world =
            FootOf(shape) + ct.right() * ((u - 0.5f) * w) + ct.up() * (v * h);
        const uint8_t* c = at(best->first, best->second);
        return PictureSpot{world, engine::Color::FromRgba32(c[0], c[1], c[2])};
    }
    engine::Vector3 FootOf(const engine::ShapeRenderer& shape) {
        const engine::Transform& t = shape.transform();
        return t.TransformPoint(shape.center()) -
               engine::Vector3{0, shape.size().y * t.lossyScale().y * 0.5f, 0};
    }
    // The colour drawn at the picture's flat spot and the colour it should be.
    bool PictureShows(const engine::ShapeRenderer& shape) {
        std::optional<PictureSpot> spot = FlatSpotOf(shape);
        EXPECT_TRUE(spot.has_value()) << shape.gameObject()->name() << " has no picture drawn";
        if (!spot) return false;
        engine::Color drawn = Drawn(spot->world);
        EXPECT_TRUE(Near(drawn, spot->colour, 16.0f / 255))
            << shape.gameObject()->name() << ": drawn " << drawn.r << "," << drawn.g << ","
            << drawn.b << " picture " << spot->colour.r << "," << spot->colour.g << ","
            << spot->colour.b;
        return Near(drawn, spot->colour, 16.0f / 255);
    }
    // The colour of the ring under the unit, on its side facing the camera.
    engine::Color RingColourOf(const engine::ShapeRenderer& shape) {
        const float outer = shape.size().x * shape.transform().lossyScale().x * 0.5f;
        return Drawn(FootOf(shape) + engine::Vector3{0, 0, -0.81f * outer});
    }
    engine::Color Drawn(engine::Vector3 world) {
        engine::Vector2 s = ScreenOf(world);
        return target->ReadPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    engine::Application app;
    BattlefieldView* view = nullptr;
    std::unique_ptr<engine::SdlRenderer> target;
};

}  // namespace ramparion::battlefield_test
