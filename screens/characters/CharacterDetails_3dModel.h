#pragma once
// The character preview of the detail popup. The game draws characters flat, so the preview is
// the character's portrait; the pose and camera the staged model would take are kept as data
// (towers are seen from farther away, three characters stand at a fixed pose).
#include <cstdint>
#include <optional>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace ramparion {

class CharacterDetails_3dModel : public engine::Component {
  public:
    struct Pose {
        engine::Vector3 position;
        engine::Vector3 eulerAngles;
    };
    static constexpr engine::Vector3 kStagePosition{100, 100, 100};
    static constexpr float kDefaultCameraLocalZ = 10.0f;
    static constexpr float kTowerCameraLocalZ = 15.5f;
    static constexpr float kModelScale = 2.0f;

    engine::Ref<engine::Image> imgPortrait;

    void Init(int32_t characterId);

    // The world pose of the characters that do not keep their model's own pose.
    static std::optional<Pose> FixedPose(int32_t characterId);
    int32_t CharacterId() const { return characterId_; }
    float CameraLocalZ() const { return cameraLocalZ_; }
    const std::optional<Pose>& ModelPose() const { return pose_; }

    static CharacterDetails_3dModel* Build(engine::GameObject* parent, engine::Vector2 anchor,
                                           engine::Vector2 position, engine::Vector2 size);

  protected:
    void OnDestroy() override;

  private:
    int32_t characterId_ = 0;
    float cameraLocalZ_ = kDefaultCameraLocalZ;
    std::optional<Pose> pose_;
    engine::AssetHandle<engine::Sprite> portrait_;
};

}  // namespace ramparion
