#pragma once
// A tween made of other tweens and callbacks laid out on one time line; it plays, loops, eases
// and dies as one tween.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

class TweenSequence : public Tween {
  public:
    TweenSequence();

    // After everything added so far.
    void Append(std::shared_ptr<Tween> tween);
    // At the same time as the last appended or inserted tween.
    void Join(std::shared_ptr<Tween> tween);
    void Insert(double at, std::shared_ptr<Tween> tween);
    void AppendInterval(float seconds);
    void AppendCallback(Callback fn);
    void InsertCallback(double at, Callback fn);

    size_t itemCount() const { return items_.size(); }

  protected:
    void Apply(float eased, int loop) override;
    void OnLoopRestart() override;
    void OnKilled() override;

  private:
    struct Item {
        double start = 0;
        std::shared_ptr<Tween> tween;  // or a callback
        Callback callback;
        double lastLocal = -1;  // -1: never played
    };
    void Add(double at, std::shared_ptr<Tween> tween);
    void Grow(double end);
    void Seek(double position);

    std::vector<Item> items_;  // kept sorted by start, insertion order among equals
    double cursor_ = 0;
    double lastStart_ = 0;
    double lastPosition_ = -1;
};

}  // namespace engine
