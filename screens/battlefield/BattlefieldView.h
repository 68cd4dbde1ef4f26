#pragma once
// The battlefield as the player sees it: the field and the lane on the ground, and the main
// camera looking from behind the castle down the lane to its far end, kept fitted to the screen.
// Units that come without a shape of their own are dressed by the palette and their hits and
// deaths are shown by the effects next to it.
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "screens/battlefield/BattlefieldEffects.h"

namespace ramparion {

class BaseCharacterController;

class BattlefieldView : public engine::Component {
  public:
    static constexpr float kLaneXMin = 8.4f;
    static constexpr float kLaneXMax = 16.4f;
    // Units never walk nearer the castle than this.
    static constexpr float kLaneNearZ = 33.6f;
    static constexpr float kFarZ = 53.0f;
    static constexpr float kSpawnBandDepth = 1.0f;
    static constexpr float kSpawnXMin = 8.65f;
    static constexpr float kSpawnXMax = 16.5f;
    // What the camera keeps in view: the towers and outer hero places at the sides, the archers
    // on the wall behind the heroes, the far end of the lane at the top.
    static constexpr float kViewXMin = 5.5f;
    static constexpr float kViewXMax = 19.5f;
    static constexpr float kViewNearZ = 26.0f;
    static constexpr float kBottomMargin = 0.02f;
    static constexpr float kTopMargin = 0.08f;
    static constexpr float kSideMargin = 0.01f;
    // Share of the height under the lowest place, for the body standing on it.
    static constexpr float kKeyPointBottomInset = 0.06f;
    static constexpr float kFieldOfView = 60.0f;
    // Pitch of the view on screens too narrow to show the lane's length and width at once.
    static constexpr float kNarrowScreenPitch = 60.0f;
    static constexpr float kMaxExtraWidth = 6.0f;
    static constexpr float kExtraWidthStep = 0.25f;
    static constexpr int32_t kGroundLayer = 11;
    static constexpr const char* kCameraName = "Main Camera";

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    engine::Camera* camera() const { return camera_.get(); }
    BattlefieldEffects* effects() const { return effects_.get(); }
    // Pitch of the last framing in degrees.
    float pitch() const { return pitch_; }

    // Fits the camera to its current target size so that the whole lane and every hero, tower
    // and archer place are in view; the view does it by itself before a picture whenever the
    // size changed. False when even the widest view leaves a place out (it keeps that view).
    bool FrameCamera();
    // The points that must stay in view: the lane's far corners, the castle, and the outermost
    // hero, tower and archer places.
    static const std::vector<engine::Vector3>& KeyPoints();

    // Gives every initialised unit without a shape its palette shape and hands new units to the
    // effects; returns how many units it saw for the first time.
    int DressNewUnits();

  private:
    void Dress(BaseCharacterController& unit);
    void BuildGround();
    bool SeesKeyPoints() const;
    bool FrameFromAbove(float pitchDegrees);
    // The field reaches down to the picture's bottom edge, so no background shows under it.
    void FitFieldToView();

    engine::Ref<engine::Camera> camera_;
    engine::Ref<BattlefieldEffects> effects_;
    engine::Ref<engine::ShapeRenderer> field_;
    uint64_t cameraPass_ = 0;
    int framedWidth_ = 0;
    int framedHeight_ = 0;
    float pitch_ = 0;
    std::unordered_set<int64_t> seen_;
};

}  // namespace ramparion
