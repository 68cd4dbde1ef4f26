/*
 * Plays a sorted list of child tweens and callbacks by seeking along one time line. The building
 * methods place items, move cursor_ and lastStart_, and stretch duration_ to cover what they add.
 * While playing, Apply turns eased progress into a position, and Seek hands children their local
 * time and fires the callbacks it crosses. A loop restart rewinds the children reached so far, and
 * a kill is passed on to the children.
 */
#include "engine/anim/TweenSequence.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

TweenSequence::TweenSequence() : Tween(0) {
    // A sequence keeps the pace of its children unless told otherwise.
    SetEase(Ease::Linear);
}

// The checks come before the first change, so a refused tween leaves the sequence and itself as
// they were.
void TweenSequence::Add(double at, std::shared_ptr<Tween> tween) {
    if (!tween) throw std::invalid_argument("Cannot add an empty tween to a sequence");
    if (tween.get() == this) throw std::invalid_argument("A sequence cannot contain itself");
    if (tween->inSequence_) throw std::logic_error("The tween is already in a sequence");
    if (tween->IsKilled()) throw std::logic_error("Cannot add a killed tween to a sequence");
    tween->inSequence_ = true;
    // Endless children would hide everything after them.
    if (tween->loops() < 0) tween->SetLoops(1, tween->loopType_);
    if (at < 0) at = 0;
    lastStart_ = at;
    // The length has to be read here, since the next line moves the pointer away.
    Grow(at + tween->fullDuration());
    Item item{at, std::move(tween), nullptr, -1};
    // upper_bound finds the place after equal starts: with starts 0, 1, 1 a new item at 1 goes to
    // index 3.
    auto pos = std::upper_bound(items_.begin(), items_.end(), at,
                                [](double t, const Item& i) { return t < i.start; });
    items_.insert(pos, std::move(item));
}

void TweenSequence::Grow(double end) {
    if (end > duration_) duration_ = static_cast<float>(end);
}

void TweenSequence::Append(std::shared_ptr<Tween> tween) {
    double at = cursor_;
    // An empty tween counts as zero here, so that Add can throw its own error.
    double span = tween ? tween->fullDuration() : 0;
    Add(at, std::move(tween));
    cursor_ = at + span;
}

void TweenSequence::Join(std::shared_ptr<Tween> tween) {
    double at = lastStart_;
    double span = tween ? tween->fullDuration() : 0;
    Add(at, std::move(tween));
    // The cursor only moves forward: beside a 1 s tween at 0, a 3 s one moves it to 3 and a 0.5 s
    // one leaves it at 1.
    if (at + span > cursor_) cursor_ = at + span;
}

void TweenSequence::Insert(double at, std::shared_ptr<Tween> tween) {
    Add(at, std::move(tween));
}

void TweenSequence::AppendInterval(float seconds) {
    if (seconds > 0) cursor_ += seconds;
    // Without this a pause at the end would not count in the duration.
    Grow(cursor_);
}

void TweenSequence::AppendCallback(Callback fn) {
    InsertCallback(cursor_, std::move(fn));
}

void TweenSequence::InsertCallback(double at, Callback fn) {
    if (at < 0) at = 0;
    Grow(at);
    Item item{at, nullptr, std::move(fn), -1};
    auto pos = std::upper_bound(items_.begin(), items_.end(), at,
                                [](double t, const Item& i) { return t < i.start; });
    items_.insert(pos, std::move(item));
}

void TweenSequence::Apply(float eased, int /*loop*/) {
    Seek(static_cast<double>(eased) * duration_);
}

void TweenSequence::Seek(double position) {
    // The first seek comes from -1, so going to 0 is forward and fires a callback placed at 0.
    bool forward = position >= lastPosition_;
    double from = lastPosition_;
    lastPosition_ = position;
    auto visit = [&](Item& item) {
        if (IsKilled()) return;
        if (!item.tween) {
            // The position left is excluded and the one reached is included: 0.4 to 0.5 fires a
            // callback at 0.5, and 0.5 to 0.6 does not fire it again.
            bool crossed = forward ? (item.start > from && item.start <= position)
                                   : (item.start < from && item.start >= position);
            if (crossed && item.callback) item.callback();
            return;
        }
        Tween& child = *item.tween;
        if (child.IsKilled()) return;
        if (child.LinkLost()) {
            child.MarkKilled(false);
            return;
        }
        double local = position - item.start;
        if (local < 0 && item.lastLocal < 0) return;  // not reached yet
        double span = child.fullDuration();
        local = std::clamp(local, 0.0, span);
        // A child resting at its end is not applied again, so it does not overwrite a later child
        // on the same target.
        if (local == item.lastLocal) return;
        item.lastLocal = local;
        child.GotoFromStart(local, forward);
    };
    if (forward) {
        for (size_t i = 0; i < items_.size(); ++i) visit(items_[i]);
    } else {
        // Going backwards, later items are undone before the earlier ones they built on.
        for (size_t i = items_.size(); i-- > 0;) visit(items_[i]);
    }
}

void TweenSequence::OnLoopRestart() {
    for (size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        if (!item.tween || item.lastLocal < 0 || item.tween->IsKilled()) continue;
        if (item.tween->LinkLost()) {
            item.tween->MarkKilled(false);
            continue;
        }
        // Back to front, the earliest child has the last word: after 0 to 1 and then 1 to 2, the
        // rewind sets 1 and then 0.
        item.tween->GotoFromStart(0, false);
        item.lastLocal = 0;
    }
    lastPosition_ = -1;
}

void TweenSequence::OnKilled() {
    for (Item& item : items_)
        if (item.tween) item.tween->MarkKilled(!item.tween->LinkLost());
}

}  // namespace engine
