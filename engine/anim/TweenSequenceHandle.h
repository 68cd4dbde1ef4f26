/*
 * Lets callers build a sequence through chained calls without owning it. Each building call locks
 * the sequence, forwards to it and returns the handle; once the sequence is gone or killed, the
 * call does nothing.
 */
#pragma once
// Handle to a TweenSequence: the tween settings plus building its time line.
#include <memory>

#include "engine/anim/TweenHandle.h"
#include "engine/anim/TweenSequence.h"

namespace engine {

class TweenSequenceHandle : public BasicTweenHandle<TweenSequenceHandle> {
  public:
    using BasicTweenHandle::BasicTweenHandle;

    // The argument is locked only when the sequence is still alive; if that lock comes back empty,
    // the sequence throws std::invalid_argument.
    TweenSequenceHandle& Append(const TweenHandle& tween) {
        if (auto s = sequence()) s->Append(tween.lock());
        return *this;
    }
    TweenSequenceHandle& Append(const TweenSequenceHandle& tween) {
        if (auto s = sequence()) s->Append(tween.lock());
        return *this;
    }
    TweenSequenceHandle& Join(const TweenHandle& tween) {
        if (auto s = sequence()) s->Join(tween.lock());
        return *this;
    }
    TweenSequenceHandle& Insert(double at, const TweenHandle& tween) {
        if (auto s = sequence()) s->Insert(at, tween.lock());
        return *this;
    }
    TweenSequenceHandle& AppendInterval(float seconds) {
        if (auto s = sequence()) s->AppendInterval(seconds);
        return *this;
    }
    TweenSequenceHandle& AppendCallback(Tween::Callback fn) {
        if (auto s = sequence()) s->AppendCallback(std::move(fn));
        return *this;
    }
    TweenSequenceHandle& InsertCallback(double at, Tween::Callback fn) {
        if (auto s = sequence()) s->InsertCallback(at, std::move(fn));
        return *this;
    }

    // Lets a sequence go where a plain tween handle is expected, for example into Join or Insert
    // of another sequence.
    operator TweenHandle() const { return TweenHandle(tween_); }

  private:
    std::shared_ptr<TweenSequence> sequence() const {
        auto t = tween_.lock();
        if (!t || t->IsKilled()) return nullptr;
        // The cast is unchecked, so this handle must only ever be made for a TweenSequence.
        return std::static_pointer_cast<TweenSequence>(t);
    }
};

}  // namespace engine
