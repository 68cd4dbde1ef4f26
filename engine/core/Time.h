#pragma once
// The frame clocks. Accumulated times are doubles (or whole frames), never running float sums:
// sixty float steps of 1/60 s do not make a second.
#include <cstdint>

namespace engine {

class Time {
  public:
    static constexpr double kFixedFrame = 1.0 / 60.0;

    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    int64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    // Starts a frame of `frame` unscaled seconds.
    void BeginFrame(double frame) {
        ++frameCount_;
        unscaledFrames_ += frame;
        unscaledTime_ = unscaledFrames_;
        unscaledDeltaTime_ = static_cast<float>(frame);
        double scaled = frame * static_cast<double>(timeScale_);
        time_ += scaled;
        deltaTime_ = static_cast<float>(scaled);
    }

  private:
    double time_ = 0;
    double unscaledTime_ = 0;
    double unscaledFrames_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    int64_t frameCount_ = 0;
};

}  // namespace engine
