#include "screens/battlefield/BattlefieldView.h"

#include <algorithm>
#include <exception>
#include <string>

#include "battle/BaseCharacterController.h"
#include "battle/controllers/CastlePrefabs.h"
#include "data/config/DatabaseConfigManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "screens/battlefield/BattlefieldEffects.h"
#include "screens/battlefield/BattlefieldPalette.h"
#include "state/GD_Castle.h"
#include "state/GD_CastleDefenseUnit.h"

namespace ramparion {

namespace {

using CT = Define::CharacterType;

// Before the world draws, so a picture of a new size (a screenshot, a resized window) is framed
// for that size.
constexpr int kCameraPassOrder = engine::RenderPipeline::kWorldPass - 10;

// Ground pieces draw first, the field under the lane under the spawn band.
constexpr int kFieldOrder = -30;
constexpr int kLaneOrder = -20;
constexpr int kSpawnBandOrder = -10;
// How far the field reaches past the lane on each side and beyond its end.
constexpr float kFieldXMin = -40.0f;
constexpr float kFieldXMax = 65.0f;
constexpr float kFieldFarZ = 60.0f;

engine::ShapeRenderer* AddGround(engine::GameObject& parent, const char* name, float xMin,
                                 float xMax, float zMin, float zMax, engine::Color color,
                                 int order) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    go->SetLayer(BattlefieldView::kGroundLayer);
    go->transform().SetPosition({(xMin + xMax) * 0.5f, 0, (zMin + zMax) * 0.5f});
    auto* shape = go->AddComponent<engine::ShapeRenderer>(
        engine::ShapeKind::Ground, color, engine::Vector3{xMax - xMin, 0, zMax - zMin});
    shape->SetSortingOrder(order);
    return shape;
}

}  // namespace

void BattlefieldView::Awake() {
    BuildGround();
    engine::GameObject* cameraObject = engine::GameObject::Create(kCameraName, gameObject());
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    auto* cam = cameraObject->AddComponent<engine::Camera>();
    cam->SetBackgroundColor(BattlefieldPalette::Sky());
    cam->SetFieldOfView(kFieldOfView);
    camera_ = cam;
    effects_ = gameObject()->AddComponent<BattlefieldEffects>();

    engine::Application& app = engine::Application::Current();
    app.Service<engine::WorldRenderer>();
    engine::Ref<BattlefieldView> self(this);
    cameraPass_ = app.Service<engine::RenderPipeline>().AddPass(
        kCameraPassOrder, "Battlefield camera", [self](engine::Renderer&) {
            if (!self || !self->camera_) return;
            const engine::Camera& c = *self->camera_;
            if (c.targetWidth() != self->framedWidth_ || c.targetHeight() != self->framedHeight_)
                self->FrameCamera();
        });
    FrameCamera();
}

void BattlefieldView::OnDestroy() {
    if (!engine::Application::HasCurrent()) return;
    if (auto* pipeline = engine::Application::Current().FindService<engine::RenderPipeline>())
        pipeline->RemovePass(cameraPass_);
}

void BattlefieldView::LateUpdate() {
    DressNewUnits();
}

void BattlefieldView::BuildGround() {
    engine::GameObject& root = *gameObject();
    field_ = AddGround(root, "Field", kFieldXMin, kFieldXMax, kViewNearZ, kFieldFarZ,
                       BattlefieldPalette::Field(), kFieldOrder);
    AddGround(root, "Lane", kLaneXMin, kLaneXMax, kLaneNearZ, kFarZ, BattlefieldPalette::Lane(),
              kLaneOrder);
    AddGround(root, "SpawnBand", kSpawnXMin, kSpawnXMax, kFarZ - kSpawnBandDepth, kFarZ,
              BattlefieldPalette::SpawnBand(), kSpawnBandOrder);
}

const std::vector<engine::Vector3>& BattlefieldView::KeyPoints() {
    static const std::vector<engine::Vector3> points = [] {
        std::vector<engine::Vector3> p = {
            {kLaneXMin, 0, kFarZ},
            {kLaneXMax, 0, kFarZ},
            CastlePrefabs::kCastlePosition,
        };
        for (int place : {1, 2, 3, 4})
            p.push_back(GD_Castle::ConvertPositionToVector3ForTowerPlace(place));
        for (int place : {4, 5, 9, 10})
            p.push_back(GD_Castle::ConvertPositionToVector3ForHeroPlace(place));
        for (int place : {11, 12})
            p.push_back(GD_CastleDefenseUnit::ConvertPositionToVector3(place));
        return p;
    }();
    return points;
}

bool BattlefieldView::SeesKeyPoints() const {
    const engine::Camera& cam = *camera_;
    engine::Rect r = cam.pixelRect();
    // The places are where units stand: leave room below them for their bodies.
    float bottom = r.y + r.height * kKeyPointBottomInset;
    for (const engine::Vector3& p : KeyPoints()) {
        engine::Vector3 s = cam.WorldToScreenPoint(p);
        if (s.z < cam.nearClipPlane() || s.x < r.x || s.x > r.xMax() || s.y < bottom ||
            s.y > r.yMax())
            return false;
    }
    return true;
}

bool BattlefieldView::FrameCamera() {
    engine::Camera* cam = camera_.get();
    if (!cam) return false;
    framedWidth_ = cam->targetWidth();
    framedHeight_ = cam->targetHeight();
    // Widen the framed strip until the archers on the wall fit beside it.
    bool fits = false;
    for (float extra = 0; extra <= kMaxExtraWidth && !fits; extra += kExtraWidthStep) {
        auto pitch = cam->FrameLane(kViewXMin - extra, kViewXMax + extra, kViewNearZ, kFarZ,
                                    kBottomMargin, kTopMargin, kSideMargin);
        if (!pitch) break;
        pitch_ = *pitch;
        fits = SeesKeyPoints();
    }
    // Too narrow a screen for the whole lane at the margins: fit the width, and the far end
    // shows lower down.
    if (!fits) fits = FrameFromAbove(kNarrowScreenPitch);
    // Nothing shows every place: the lane itself at least.
    if (!fits) {
        if (auto pitch = cam->FrameLane(kViewXMin, kViewXMax, kViewNearZ, kFarZ, kBottomMargin,
                                        kTopMargin, kSideMargin))
            pitch_ = *pitch;
    }
    FitFieldToView();
    return fits;
}

bool BattlefieldView::FrameFromAbove(float pitchDegrees) {
    engine::Camera& cam = *camera_;
    cam.SetOrthographic(false);
    cam.transform().SetRotation(engine::Quaternion::Euler(pitchDegrees, 0, 0));
    // Aimed at the middle of the field, so backing off shows more on every side.
    const engine::Vector3 aim{(kViewXMin + kViewXMax) * 0.5f, 0, (kViewNearZ + kFarZ) * 0.5f};
    const engine::Vector3 forward = cam.transform().forward();
    auto place = [&](float distance) { cam.transform().SetPosition(aim - forward * distance); };
    float lo = 1.0f, hi = 400.0f;
    place(hi);
    if (!SeesKeyPoints()) return false;
    for (int i = 0; i < 40; ++i) {
        float mid = 0.5f * (lo + hi);
        place(mid);
        (SeesKeyPoints() ? hi : lo) = mid;
    }
    place(hi);
    pitch_ = pitchDegrees;
    return true;
}

void BattlefieldView::FitFieldToView() {
    engine::Camera* cam = camera_.get();
    engine::ShapeRenderer* field = field_.get();
    if (!cam || !field) return;
    engine::Rect r = cam->pixelRect();
    float nearZ = kViewNearZ;
    if (auto ground = cam->ScreenPointToGround({r.x + r.width * 0.5f, r.y})) {
        // A little past the bottom edge, but never behind the camera, which would hide it all.
        float z = ground->z - 0.5f;
        if (cam->WorldToScreenPoint({0, 0, z}).z < 2 * cam->nearClipPlane()) z = ground->z;
        nearZ = std::min(nearZ, z);
    }
    engine::Transform& t = field->transform();
    t.SetPosition({t.position().x, 0, (nearZ + kFieldFarZ) * 0.5f});
    engine::Vector3 size = field->size();
    field->SetSize({size.x, 0, kFieldFarZ - nearZ});
}

int BattlefieldView::DressNewUnits() {
    std::unordered_set<int64_t> still;
    int fresh = 0;
    for (BaseCharacterController* unit :
         engine::Application::Current().world().FindAll<BaseCharacterController>()) {
        int64_t id = unit->GetInstanceID();
        if (seen_.count(id)) {
            still.insert(id);
            continue;
        }
        // Its kind and stats come with Init; look again next frame.
        if (unit->CharacterType == CT::None || !unit->StatsModule()) continue;
        Dress(*unit);
        if (effects_) effects_->Watch(*unit);
        still.insert(id);
        ++fresh;
    }
    seen_ = std::move(still);
    return fresh;
}

void BattlefieldView::Dress(BaseCharacterController& unit) {
    engine::GameObject& go = *unit.gameObject();
    if (go.GetComponentInChildren<engine::ShapeRenderer>(true)) return;
    const CT type = unit.CharacterType;
    try {
        const DatabaseConfigManager& config = DatabaseConfigManager::Instance();
        if (type == CT::Monster || type == CT::ColonyWall) {
            const MonsterSO::Row& row = config.MonsterSO.GetById(unit.CharacterId);
            BattlefieldPalette::DressMonster(go, row.Quality, row.Name, row.SelfColliderRadius,
                                             row.SelfColliderHeight);
        } else {
            const CharacterSO::Row& row = config.CharacterSO.GetById(unit.CharacterId);
            BattlefieldPalette::DressUnit(go, type, unit.Elemental, row.Name, row.ColliderRadius,
                                          row.ColliderHeight);
        }
        return;
    } catch (const std::exception&) {
        // A unit made outside the tables still gets a shape of its kind.
    }
    if (type == CT::Monster)
        BattlefieldPalette::DressMonster(
            go, unit.IsBoss() ? Define::MonsterQuality::Boss : Define::MonsterQuality::Normal,
            go.name());
    else
        BattlefieldPalette::DressUnit(go, type, unit.Elemental, go.name());
}

}  // namespace ramparion
