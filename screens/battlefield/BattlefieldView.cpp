#include "screens/battlefield/BattlefieldView.h"

#include <algorithm>
#include <exception>
#include <span>
#include <string>

#include "battle/BaseCharacterController.h"
#include "battle/GameAccessVariable.h"
#include "battle/GameManager.h"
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
constexpr float kMoveSlack = 1e-4f;
constexpr int32_t kGoldMinePlace = 1000;
constexpr int32_t kStoragePlace = 1001;
// Half the footprint a town place keeps in view, wider than any building on it.
constexpr float kTownPlaceHalfWidth = 1.6f;
// How far the town's ground reaches past its outermost places.
constexpr float kTownGroundMargin = 3.0f;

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
    if (std::optional<View> wanted = WantedView()) {
        // The first state seen is where the scene already is: no move into it.
        if (!followed_)
            ShowView(*wanted, true);
        else if (*wanted != view_)
            ShowView(*wanted);
        followed_ = true;
    }
    Advance(engine::Application::Current().time().unscaledDeltaTime());
    DressNewUnits();
}

std::optional<BattlefieldView::View> BattlefieldView::WantedView() {
    if (!manager_) {
        if (GameAccessVariable::HasInstance() && GameAccessVariable::Instance().GameManager)
            manager_ = GameAccessVariable::Instance().GameManager;
        else
            manager_ = engine::Application::Current().world().FindFirst<GameManager>();
    }
    const GameManager* manager = manager_.get();
    if (!manager) return std::nullopt;
    // The end pause still shows the field where the battle was fought.
    switch (manager->BattleState()) {
        case BattleState::GoingOn:
        case BattleState::Ended:
            return View::Battle;
        case BattleState::None:
        case BattleState::Ready:
            break;
    }
    return homeScreenView_;
}

void BattlefieldView::ShowView(View view, bool instantly, float seconds) {
    if (instantly || seconds <= 0) {
        view_ = view;
        progress_ = 1;
        ApplyPose();
        return;
    }
    if (view == view_ || !camera_) return;
    if (moving()) {
        // Turning back halfway: start from where the camera is now.
        from_ = {camera_->transform().position(), camera_->transform().rotation(), pitch_};
        fromOtherView_ = false;
    } else {
        from_ = PoseOf(view_);
        fromView_ = view_;
        fromOtherView_ = true;
    }
    view_ = view;
    moveSeconds_ = seconds;
    progress_ = 0;
}

void BattlefieldView::SwitchToTown(float seconds) {
    SwitchHomeScreenView(View::Town, seconds);
}

void BattlefieldView::SwitchToBattleField(float seconds) {
    SwitchHomeScreenView(View::Home, seconds);
}

void BattlefieldView::SwitchHomeScreenView(View view, float seconds) {
    homeScreenView_ = view;
    const std::optional<View> wanted = WantedView();
    if (wanted && *wanted == View::Battle) return;
    ShowView(view, false, seconds);
    // Halfway through the move the ground under the camera changes.
    groundSwapIn_ = seconds > 0 ? seconds * 0.5f : 0;
    if (groundSwapIn_ == 0) Advance(0);
}

bool BattlefieldView::townGroundShown() const {
    const engine::ShapeRenderer* ground = townGround_.get();
    return ground && ground->sortingOrder() == kTownGroundShownOrder;
}

void BattlefieldView::Advance(float seconds) {
    if (groundSwapIn_ >= 0) {
        groundSwapIn_ -= seconds;
        if (groundSwapIn_ <= kMoveSlack) {
            groundSwapIn_ = -1;
            if (engine::ShapeRenderer* ground = townGround_.get())
                ground->SetSortingOrder(homeScreenView_ == View::Town ? kTownGroundShownOrder
                                                                      : kTownGroundHiddenOrder);
        }
    }
    if (!moving()) return;
    // A hair early rather than one frame late when the frames add up to a float short of it.
    progress_ = progress_ + seconds / moveSeconds_;
    if (progress_ > 1 - kMoveSlack) progress_ = 1;
    ApplyPose();
}

void BattlefieldView::ApplyPose() {
    engine::Camera* cam = camera_.get();
    if (!cam) return;
    const Pose& to = PoseOf(view_);
    if (!moving()) {
        cam->transform().SetPosition(to.position);
        cam->transform().SetRotation(to.rotation);
        pitch_ = to.pitch;
    } else {
        const float t = progress_ * progress_ * (3 - 2 * progress_);
        cam->transform().SetPosition(engine::Vector3::Lerp(from_.position, to.position, t));
        cam->transform().SetRotation(engine::Quaternion::Slerp(from_.rotation, to.rotation, t));
        pitch_ = from_.pitch + (to.pitch - from_.pitch) * t;
    }
    FitFieldToView();
}

void BattlefieldView::BuildGround() {
    engine::GameObject& root = *gameObject();
    field_ = AddGround(root, "Field", kFieldXMin, kFieldXMax, kHomeNearZ, kFieldFarZ,
                       BattlefieldPalette::Field(), kFieldOrder);
    AddGround(root, "Lane", kLaneXMin, kLaneXMax, kLaneNearZ, kFarZ, BattlefieldPalette::Lane(),
              kLaneOrder);
    AddGround(root, "SpawnBand", kSpawnXMin, kSpawnXMax, kFarZ - kSpawnBandDepth, kFarZ,
              BattlefieldPalette::SpawnBand(), kSpawnBandOrder);
    float xMin = kHomeXMax, xMax = kHomeXMin, zMin = kHomeFarZ, zMax = kHomeNearZ;
    for (const engine::Vector3& p : TownKeyPoints()) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        zMin = std::min(zMin, p.z);
        zMax = std::max(zMax, p.z);
    }
    townGround_ = AddGround(root, "TownGround", xMin - kTownGroundMargin, xMax + kTownGroundMargin,
                            zMin - kTownGroundMargin, zMax + kTownGroundMargin,
                            BattlefieldPalette::TownGround(), kTownGroundHiddenOrder);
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

std::vector<engine::Vector3> BattlefieldView::HomeKeyPoints() {
    std::vector<engine::Vector3> points;
    // The castle's body, its front corners up to the top of the wall.
    const engine::Vector3 c = CastlePrefabs::kCastlePosition;
    const engine::Vector3 half = CastlePrefabs::kBodySize * 0.5f;
    const float back = CastlePrefabs::kBodyFrontZ - CastlePrefabs::kBodySize.z;
    for (float x : {c.x - half.x, c.x + half.x}) {
        points.push_back({x, 0, back});
        points.push_back({x, CastlePrefabs::kBodySize.y, CastlePrefabs::kBodyFrontZ});
    }
    const std::vector<engine::Vector3> town = TownKeyPoints();
    points.insert(points.end(), town.begin(), town.end());
    return points;
}

std::vector<engine::Vector3> BattlefieldView::TownKeyPoints() {
    std::vector<int32_t> places = {kGoldMinePlace, kStoragePlace};
    if (DatabaseConfigManager::HasInstance())
        for (const auto& row : DatabaseConfigManager::Instance().TownUnlockPlaceSO.Rows())
            for (int32_t place : row.TownPlaces)
                if (place > 0 && std::find(places.begin(), places.end(), place) == places.end())
                    places.push_back(place);

    std::vector<engine::Vector3> points;
    // Each place's footprint on the ground and the roof above it.
    const float roof = BattlefieldPalette::TallestBuilding();
    for (int32_t place : places) {
        const engine::Vector3 at = GD_Castle::ConvertPositionToVector3ForTownPlace(place);
        for (float dx : {-kTownPlaceHalfWidth, kTownPlaceHalfWidth})
            for (float dz : {-kTownPlaceHalfWidth, kTownPlaceHalfWidth}) {
                points.push_back({at.x + dx, 0, at.z + dz});
                points.push_back({at.x + dx, roof, at.z + dz});
            }
    }
    return points;
}

bool BattlefieldView::SeesKeyPoints(const std::vector<engine::Vector3>& points) const {
    const engine::Camera& cam = *camera_;
    engine::Rect r = cam.pixelRect();
    // The places are where units stand: leave room below them for their bodies.
    float bottom = r.y + r.height * kKeyPointBottomInset;
    for (const engine::Vector3& p : points) {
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
    const std::vector<engine::Vector3> homePoints = HomeKeyPoints();
    bool fits = Frame({kHomeXMin, kHomeXMax, kHomeNearZ, kHomeFarZ, homePoints}, home_);
    fits = Frame({kViewXMin, kViewXMax, kViewNearZ, kFarZ, KeyPoints()}, battle_) && fits;
    // The town's strip is the span of its places.
    const std::vector<engine::Vector3> townPoints = TownKeyPoints();
    Framing town{kHomeXMax, kHomeXMin, kHomeFarZ, kHomeNearZ, townPoints};
    for (const engine::Vector3& p : townPoints) {
        town.xMin = std::min(town.xMin, p.x);
        town.xMax = std::max(town.xMax, p.x);
        town.nearZ = std::min(town.nearZ, p.z);
        town.farZ = std::max(town.farZ, p.z);
    }
    fits = Frame(town, town_) && fits;
    if (moving() && fromOtherView_) from_ = PoseOf(fromView_);
    ApplyPose();
    return fits;
}

bool BattlefieldView::Frame(const Framing& framing, Pose& pose) {
    engine::Camera& cam = *camera_;
    // Widen the framed strip until the places at its sides fit beside it.
    bool fits = false;
    for (float extra = 0; extra <= kMaxExtraWidth && !fits; extra += kExtraWidthStep) {
        auto pitch = cam.FrameLane(framing.xMin - extra, framing.xMax + extra, framing.nearZ,
                                   framing.farZ, kBottomMargin, kTopMargin, kSideMargin);
        if (!pitch) break;
        pose.pitch = *pitch;
        fits = SeesKeyPoints(framing.points);
    }
    // The shallowest pitch that fits is right for portrait screens; on wide ones it looks along
    // the ground and the strip shrinks to a sliver, so look down at least this steeply.
    if (fits && pose.pitch < kLandscapePitch) {
        const engine::Vector3 position = cam.transform().position();
        const engine::Quaternion rotation = cam.transform().rotation();
        if (cam.FrameGround(framing.xMin, framing.xMax, framing.nearZ, framing.farZ,
                            kLandscapePitch, kBottomMargin, kTopMargin) &&
            SeesKeyPoints(framing.points)) {
            pose.pitch = kLandscapePitch;
        } else {
            cam.transform().SetPosition(position);
            cam.transform().SetRotation(rotation);
        }
    }
    // Too narrow a screen for the whole strip at the margins: fit the width, and the far end
    // shows lower down.
    if (!fits && FrameFromAbove(framing, kNarrowScreenPitch)) {
        fits = true;
        pose.pitch = kNarrowScreenPitch;
    }
    // Nothing shows every place: the strip itself at least.
    if (!fits) {
        if (auto pitch = cam.FrameLane(framing.xMin, framing.xMax, framing.nearZ, framing.farZ,
                                       kBottomMargin, kTopMargin, kSideMargin))
            pose.pitch = *pitch;
    }
    pose.position = cam.transform().position();
    pose.rotation = cam.transform().rotation();
    return fits;
}

bool BattlefieldView::FrameFromAbove(const Framing& framing, float pitchDegrees) {
    engine::Camera& cam = *camera_;
    cam.SetOrthographic(false);
    cam.transform().SetRotation(engine::Quaternion::Euler(pitchDegrees, 0, 0));
    // Aimed at the middle of the strip, so backing off shows more on every side.
    const engine::Vector3 aim{(framing.xMin + framing.xMax) * 0.5f, 0,
                              (framing.nearZ + framing.farZ) * 0.5f};
    const engine::Vector3 forward = cam.transform().forward();
    auto place = [&](float distance) { cam.transform().SetPosition(aim - forward * distance); };
    float lo = 1.0f, hi = 400.0f;
    place(hi);
    if (!SeesKeyPoints(framing.points)) return false;
    for (int i = 0; i < 40; ++i) {
        float mid = 0.5f * (lo + hi);
        place(mid);
        (SeesKeyPoints(framing.points) ? hi : lo) = mid;
    }
    place(hi);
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
    // Only what the world made since the last look is new; a unit waits there for its Init.
    const engine::World& world = engine::Application::Current().world();
    std::span<engine::Component* const> made = world.ComponentsCreatedAfter(lookedUpTo_);
    if (!made.empty()) lookedUpTo_ = made.back()->creationSeq();
    for (engine::Component* c : made)
        if (auto* unit = dynamic_cast<BaseCharacterController*>(c)) waiting_.emplace_back(unit);
    int fresh = 0;
    size_t kept = 0;
    for (size_t i = 0; i < waiting_.size(); ++i) {
        BaseCharacterController* unit = waiting_[i].get();
        if (!unit || unit->IsDestroyPending()) continue;
        // Its kind and stats come with Init, and only a unit in the scene is shown: look again
        // next frame.
        if (unit->CharacterType == CT::None || !unit->StatsModule() ||
            !unit->gameObject()->activeInHierarchy()) {
            waiting_[kept++] = waiting_[i];
            continue;
        }
        Dress(*unit);
        if (effects_) effects_->Watch(*unit);
        ++fresh;
    }
    waiting_.resize(kept);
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
            BattlefieldPalette::DressMonster(go, row.Quality, row.Name, row.PrfAddress,
                                             row.SelfColliderRadius, row.SelfColliderHeight);
        } else {
            const CharacterSO::Row& row = config.CharacterSO.GetById(unit.CharacterId);
            BattlefieldPalette::DressUnit(go, type, unit.Elemental, row.Name, row.PrfAddress,
                                          row.ColliderRadius, row.ColliderHeight);
        }
        return;
    } catch (const std::exception&) {
        // A unit made outside the tables still gets a shape of its kind.
    }
    if (type == CT::Monster)
        BattlefieldPalette::DressMonster(
            go, unit.IsBoss() ? Define::MonsterQuality::Boss : Define::MonsterQuality::Normal,
            go.name(), BattlefieldPalette::kMonsterPicture);
    else
        BattlefieldPalette::DressUnit(go, type, unit.Elemental, go.name(), go.name());
}

}  // namespace ramparion
