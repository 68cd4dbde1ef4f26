#pragma once
// The battlefield as the player sees it: the field and the lane on the ground, and the main
// camera with three framings kept fitted to the screen: the home view over the castle and the
// town between battles, the town view close over the town's places, and the battle view from
// behind the castle down the lane. The camera follows the scene's battle manager into the battle
// view and back to the home-screen view last asked for (the castle's or the town's). It starts in
// the home view, where the game scene opens, and without a manager (tools, tests) stays where it
// was last put. Units that come
// without a shape of their own are dressed by the palette and their hits and deaths are shown by
// the effects next to it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "screens/battlefield/BattlefieldEffects.h"

namespace ramparion {

class BaseCharacterController;
class GameManager;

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
    // The least pitch of either view, so wide screens look down onto the field, not along it.
    static constexpr float kLandscapePitch = 52.0f;
    static constexpr float kMaxExtraWidth = 6.0f;
    static constexpr float kExtraWidthStep = 0.25f;
    // The home view keeps the castle and every town place in view, the town in front.
    static constexpr float kHomeXMin = 6.0f;
    static constexpr float kHomeXMax = 19.0f;
    static constexpr float kHomeNearZ = 8.5f;
    static constexpr float kHomeFarZ = 36.0f;
    // Between the views, on the real clock so the battle's speed and pause leave it alone.
    static constexpr float kMoveSeconds = 0.8f;
    // The town's own ground, under the field but while the town view is shown.
    static constexpr int32_t kTownGroundHiddenOrder = -40;
    static constexpr int32_t kTownGroundShownOrder = -25;
    static constexpr int32_t kGroundLayer = 11;
    static constexpr const char* kCameraName = "Main Camera";

    enum class View { Home, Battle, Town };

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    engine::Camera* camera() const { return camera_.get(); }
    BattlefieldEffects* effects() const { return effects_.get(); }
    // Pitch of the camera in degrees, between the two framings' while it moves.
    float pitch() const { return pitch_; }
    // The view the camera is in, or moving to.
    View view() const { return view_; }
    bool moving() const { return progress_ < 1; }
    // The view between battles, the castle's (Home) or the town's.
    View homeScreenView() const { return homeScreenView_; }
    // The home screen's switch: the camera moves to the town view or back to the castle's in
    // `seconds` (at once for 0), and halfway there the town's ground comes over the field or
    // goes under it again. In a battle only the view to come back to changes.
    void SwitchToTown(float seconds);
    void SwitchToBattleField(float seconds);
    // Whether the town's ground is drawn over the field.
    bool townGroundShown() const;

    // Fits both framings to the camera's current target size: the battle view shows the whole
    // lane and every hero, tower and archer place, the home view the castle and every town place
    // with its building. The view does it by itself before a picture whenever the size changed,
    // and a move under way goes on between the new framings. False when even the widest view
    // leaves a place out of either (it keeps that view).
    bool FrameCamera();
    // Starts the eased move to `view` over `seconds`, or puts the camera there at once.
    void ShowView(View view, bool instantly = false, float seconds = kMoveSeconds);
    // The points the battle view keeps in sight: the lane's far corners, the castle, and the
    // outermost hero, tower and archer places.
    static const std::vector<engine::Vector3>& KeyPoints();
    // The points the home view keeps in sight: the castle's corners and every town place the
    // tables open (the mine's and the storage's always) with the roof of a building on it.
    static std::vector<engine::Vector3> HomeKeyPoints();
    // The points the town view keeps in sight: every town place with a building's roof on it.
    static std::vector<engine::Vector3> TownKeyPoints();

    // Gives every initialised unit without a shape its palette shape and hands new units to the
    // effects; returns how many units it saw for the first time.
    int DressNewUnits();

  private:
    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
        float pitch = 0;
    };
    struct Framing {
        float xMin, xMax, nearZ, farZ;
        const std::vector<engine::Vector3>& points;
    };

    void Dress(BaseCharacterController& unit);
    void BuildGround();
    // Frames the camera for `framing` and leaves it there; false as FrameCamera.
    bool Frame(const Framing& framing, Pose& pose);
    bool SeesKeyPoints(const std::vector<engine::Vector3>& points) const;
    bool FrameFromAbove(const Framing& framing, float pitchDegrees);
    const Pose& PoseOf(View view) const {
        return view == View::Home ? home_ : view == View::Town ? town_ : battle_;
    }
    void SwitchHomeScreenView(View view, float seconds);
    // The view the battle manager's state asks for; none without a manager.
    std::optional<View> WantedView();
    void Advance(float seconds);
    void ApplyPose();
    // The field reaches down to the picture's bottom edge, so no background shows under it.
    void FitFieldToView();

    engine::Ref<engine::Camera> camera_;
    engine::Ref<BattlefieldEffects> effects_;
    engine::Ref<engine::ShapeRenderer> field_;
    engine::Ref<engine::ShapeRenderer> townGround_;
    uint64_t cameraPass_ = 0;
    int framedWidth_ = 0;
    int framedHeight_ = 0;
    float pitch_ = 0;
    Pose home_;
    Pose battle_;
    Pose town_;
    // Where the move under way began; the framing of the other view unless a move was cut short.
    Pose from_;
    bool fromOtherView_ = true;
    View fromView_ = View::Home;
    View view_ = View::Home;
    View homeScreenView_ = View::Home;
    float progress_ = 1;
    float moveSeconds_ = kMoveSeconds;
    // Real seconds until the town's ground changes sides, or below 0 when none is due.
    float groundSwapIn_ = -1;
    engine::Ref<GameManager> manager_;
    bool followed_ = false;
    // Units made but not dressed yet, and the last component of the world looked at.
    std::vector<engine::Ref<BaseCharacterController>> waiting_;
    uint64_t lookedUpTo_ = 0;
};

}  // namespace ramparion
