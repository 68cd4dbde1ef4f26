#pragma once
// The battlefield view over the shipped tables, drawn off-screen at a phone's upright size, with
// a bare unit type for placing player units and a way to read a shape's colour off the picture.
#include <gtest/gtest.h>

#include <memory>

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

    engine::Application app;
    BattlefieldView* view = nullptr;
    std::unique_ptr<engine::SdlRenderer> target;
};

}  // namespace ramparion::battlefield_test
