#pragma once
// A decorative worker walking between its start by the storage and the gold mine, digging at the
// far end; all motion runs on real time, so battle speed and pauses of play do not touch it.
#include <array>
#include <cstdint>
#include <string_view>

#include "data/config/Define/Resource.h"
#include "engine/anim/Animator.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ShapeRenderer.h"

namespace ramparion::Gameplay::Building {

class Worker : public engine::Component, public engine::IAnimationEventReceiver {
  public:
    enum class State { Idle = 0, Move = 1, Dig = 2 };
    using OnBringGoldIntoStorageDelegate = engine::Event<Define::Resource>;

    static constexpr std::string_view ANIM_DIG = "Dig";
    static constexpr std::string_view ANIM_MOVE_TO_GOLD_MINE = "MoveToGoldMine";
    static constexpr const char* kDigCompletedEvent = "AnimationEvent_OnDigCompleted";
    // Where every worker digs, whatever its start.
    static constexpr float kDigZ = 14.59f;
    static constexpr float kArriveSqrDistance = 0.05f;
    static constexpr float kTurnRate = 5.0f;

    State currentState = State::Idle;
    engine::Ref<engine::Animator> animator;
    // The figure's body, hidden while it digs inside the mine.
    engine::Ref<engine::ShapeRenderer> skinnedMeshRenderer;
    std::array<engine::Vector3, 2> wayPostions{};
    int32_t index = 0;
    bool forwardDirection = true;
    float speed = 1.0f;
    Define::Resource resource = Define::Resource::Gold;
    OnBringGoldIntoStorageDelegate OnBringResourceIntoStorage;

    void Init(Define::Resource carried) { resource = carried; }
    void AnimationEvent_OnDigCompleted();

    void Start() override;
    void Update() override;
    bool OnAnimationEvent(std::string_view functionName) override;

  private:
    void GenWayPoint();
    void SetBool(std::string_view name, bool value);
    void ShowBody(bool visible);
};

}  // namespace ramparion::Gameplay::Building
