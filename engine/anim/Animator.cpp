/*
 * Runs an animator controller as a state machine. SetController turns the controller's names into
 * indices, and Advance then works on those: Run moves the play head, fires clip events and takes
 * exit-time transitions, after which behaviours are updated and condition transitions tested.
 * State changes go through Enter, which raises generation_; code that calls out to receivers or
 * behaviours compares that number afterwards to learn whether the state was changed under it.
 * Parameters live in values_, in the controller's parameter order.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/core/Application.h"
#include "engine/core/CachedCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Play-head times are sums of frame steps; this absorbs their rounding so an event at 0.5 s
// fires on the thirtieth 1/60 s step, not the thirty-first.
constexpr double kEps = 1e-6;
// More loops than this in one step only happen with absurd speeds; their events are skipped.
constexpr long kMaxCyclesPerStep = 64;

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

// Validation comes before any member changes, so a throw leaves the previous controller running.
// Compile must precede ResetToDefault, which enters a state through the compiled tables. A null
// controller leaves the animator empty, with state_ at -1.
void Animator::SetController(AnimatorControllerPtr controller) {
    if (controller) controller->Validate();
    controller_ = std::move(controller);
    warned_.clear();
    Compile();
    ResetToDefault();
}

// Flattens the transitions of all states into resolved_, any-state ones last. With two states of 2
// and 3 transitions, firstOfState_ is {0, 2} and firstAny_ is 5, so Of(1, 2) reads resolved_[4].
// The order must match the controller's lists, since transitions are later looked up by position.
void Animator::Compile() {
    clips_.clear();
    resolved_.clear();
    firstOfState_.clear();
    behaviours_.clear();
    if (!controller_) return;
    auto resolve = [&](const AnimatorTransition& t) {
        Resolved r;
        r.destination = controller_->FindState(t.destination);
        for (const AnimatorCondition& c : t.conditions)
            r.params.push_back(controller_->FindParameter(c.parameter));
        resolved_.push_back(std::move(r));
    };
    for (const AnimatorState& s : controller_->states()) {
        clips_.push_back(s.clip.empty() ? nullptr : controller_->FindClip(s.clip));
        behaviours_.emplace_back();
        for (const auto& make : s.behaviours) behaviours_.back().push_back(make());
        firstOfState_.push_back(resolved_.size());
        for (const AnimatorTransition& t : s.transitions) resolve(t);
    }
    firstAny_ = resolved_.size();
    for (const AnimatorTransition& t : controller_->anyStateTransitions()) resolve(t);
}

// state_ drops to -1 before Enter, so no OnStateExit runs; after Compile the old index may not
// even exist in the new tables. Each value gets both forms of its default: 1 gives number 1 and
// flag true.
void Animator::ResetToDefault() {
    values_.clear();
    state_ = -1;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters())
        values_.push_back({p.defaultValue, p.defaultValue != 0});
    Enter(controller_->FindState(controller_->defaultState()), 0);
}

// Exit hooks still see the old state, enter hooks the new one. generation_ rises even when a state
// re-enters itself, which a comparison of state indices would miss. A start time above 0 clears
// fresh_, so events at time 0 are not fired.
void Animator::Enter(int state, double time) {
    const int left = state_;
    if (left >= 0)
        for (auto& b : behaviours_[left]) b->OnStateExit(*this);
    state_ = state;
    stateTime_ = time;
    fresh_ = time <= 0;
    ++generation_;
    if (state >= 0)
        for (auto& b : behaviours_[state]) b->OnStateEnter(*this);
}

const AnimationClip* Animator::Clip(int state) const {
    return controller_ && state >= 0 ? clips_[state] : nullptr;
}

// Returns the parameter's index, or -1 after a warning, which makes setters do nothing and getters
// return false or 0. Bool and Trigger count as one kind, Float and Int as another, so SetInteger
// on a float parameter is accepted. The key prefixes keep "missing" and "wrong type" apart, and
// each is logged once per name until SetController clears warned_.
int Animator::Param(std::string_view name, AnimatorParameterType type, const char* op) const {
    int i = controller_ ? controller_->FindParameter(name) : -1;
    auto firstTime = [&](std::string key) {
        if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return false;
        warned_.push_back(std::move(key));
        return true;
    };
    const std::string owner = gameObject() ? gameObject()->name() : std::string("?");
    if (i < 0) {
        if (firstTime("p:" + std::string(name)))
            Log::Warn("Animator of '{}': {} on missing parameter '{}'", owner, op, name);
        return -1;
    }
    AnimatorParameterType actual = controller_->parameters()[i].type;
    auto flag = [](AnimatorParameterType t) {
        return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
    };
    if (flag(actual) != flag(type)) {
        if (firstTime("t:" + std::string(name)))
            Log::Warn("Animator of '{}': {} on {} parameter '{}'", owner, op, TypeName(actual),
                      name);
        return -1;
    }
    return i;
}

void Animator::SetBool(std::string_view name, bool value) {
    int i = Param(name, AnimatorParameterType::Bool, "SetBool");
    if (i >= 0) values_[i].flag = value;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Param(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && values_[i].flag;
}

void Animator::SetInteger(std::string_view name, int value) {
    int i = Param(name, AnimatorParameterType::Int, "SetInteger");
    if (i >= 0) values_[i].number = value;
}

// A fractional value is cut toward zero: 2.7 reads as 2.
int Animator::GetInteger(std::string_view name) const {
    int i = Param(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? static_cast<int>(values_[i].number) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    int i = Param(name, AnimatorParameterType::Float, "SetFloat");
    if (i >= 0) values_[i].number = value;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Param(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? static_cast<float>(values_[i].number) : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    int i = Param(name, AnimatorParameterType::Trigger, "SetTrigger");
    if (i >= 0) values_[i].flag = true;
}

void Animator::ResetTrigger(std::string_view name) {
    int i = Param(name, AnimatorParameterType::Trigger, "ResetTrigger");
    if (i >= 0) values_[i].flag = false;
}

bool Animator::HasParameter(std::string_view name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    int s = controller_ ? controller_->FindState(state) : -1;
    if (s < 0) {
        Log::Warn("Animator of '{}': Play of missing state '{}'",
                  gameObject() ? gameObject()->name() : "?", state);
        return;
    }
    const AnimationClip* clip = Clip(s);
    Enter(s, clip ? std::max(0.0f, normalizedTime) * clip->length : 0.0);
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return state_ >= 0 ? controller_->states()[state_].name : none;
}

// Time is not wrapped for loops: 5 s into a 2 s clip gives normalizedTime 2.5. Without a clip,
// length and normalizedTime stay 0. The name is a view into the controller's data, so it must not
// outlive the controller.
AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    AnimatorStateInfo info;
    if (state_ < 0) return info;
    info.name = controller_->states()[state_].name;
    info.time = stateTime_;
    if (const AnimationClip* clip = Clip(state_)) {
        info.length = clip->length;
        info.loop = clip->loop;
        info.normalizedTime = static_cast<float>(stateTime_ / clip->length);
    }
    return info;
}

// All conditions must hold, and an empty list holds at once. r must belong to t, because params[k]
// is the parameter of conditions[k].
bool Animator::Holds(const AnimatorTransition& t, const Resolved& r) const {
    for (size_t k = 0; k < t.conditions.size(); ++k) {
        const AnimatorCondition& c = t.conditions[k];
        const Value& v = values_[r.params[k]];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v.flag;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v.flag;
                break;
            case AnimatorConditionMode::Greater:
                ok = v.number > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v.number < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v.number == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v.number != c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

// Triggers are cleared before Enter, so one set again by an enter or exit hook survives. Bools
// keep their value.
void Animator::Take(const Resolved& r) {
    for (int i : r.params)
        if (controller_->parameters()[i].type == AnimatorParameterType::Trigger)
            values_[i].flag = false;
    Enter(r.destination, 0);
}

void Animator::Dispatch(const std::string& functionName) {
    GameObject* go = gameObject();
    // A copy, so a receiver may add or remove components during the loop, and each one stays alive
    // until it ends.
    std::vector<std::shared_ptr<Component>> comps = go->components();
    bool handled = false;
    for (auto& c : comps) {
        if (c->IsDestroyPending()) continue;
        auto* receiver = CachedCast<IAnimationEventReceiver>(c.get());
        if (!receiver) continue;
        try {
            // The call stands left of the ||, so later receivers still get the event after one has
            // handled it.
            handled = receiver->OnAnimationEvent(functionName) || handled;
        } catch (const std::exception& e) {
            // A receiver that throws did receive the event, so the "no receiver" error below is
            // not logged as well.
            handled = true;
            Log::Error("Animation event {} of {} failed: {}", functionName, go->name(), e.what());
        }
    }
    if (handled) return;
    std::string key = "e:" + functionName;
    if (std::find(warned_.begin(), warned_.end(), key) == warned_.end()) {
        warned_.push_back(key);
        Log::Error("Animation event '{}' of '{}' has no receiver", functionName, go->name());
    }
}

bool Animator::Fire(const AnimationEvent& e, uint64_t generation) {
    Dispatch(e.functionName);
    // A receiver may have switched the state, or disabled or destroyed the animator.
    return generation_ == generation && system_ && !IsDestroyPending();
}

bool Animator::Run(double span, double& left) {
    left = 0;
    const AnimatorState& st = controller_->states()[state_];
    const AnimationClip* clip = Clip(state_);
    const double t0 = stateTime_, t1 = t0 + span;
    // Each step covers up to t1 + kEps and the next starts just past that point, so an event fires
    // once. If a step ends at 0.4999999, an event at 0.5 fires there, and the next step's lower
    // bound of about 0.5000009 excludes it. A fresh state starts slightly early instead, to
    // include time 0.
    const double lower = fresh_ ? t0 - kEps : t0 + kEps;
    // Cleared before anything fires, because an Enter later in this step sets it anew for the
    // state it enters.
    fresh_ = false;
    const uint64_t gen = generation_;

    const int state = state_;
    // With no clip there is no length to measure exit times against, so exit transitions are
    // tested at the end of each step, whatever their exitTime, and the whole step is used up.
    if (!clip) {
        stateTime_ = t1;
        for (size_t i = 0; i < st.transitions.size(); ++i)
            if (st.transitions[i].hasExitTime && Holds(st.transitions[i], Of(state, i))) {
                Take(Of(state, i));
                return true;
            }
        return false;
    }

    // Everything the play head reaches in (lower, t1], as (cycle, time in cycle, kind, index)
    // so that a loop's end comes before the next loop's start even when their sums round apart.
    const double L = clip->length;
    std::vector<Moment> moments;
    moments.swap(scratch_);  // reused; a nested step on this animator just makes its own
    moments.clear();
    // Returns the buffer to scratch_ on every way out, including early returns, so its capacity is
    // kept for the next step.
    struct GiveBack {
        std::vector<Moment>& from;
        std::vector<Moment>& to;
        ~GiveBack() { to.swap(from); }
    } giveBack{moments, scratch_};
    auto consider = [&](long cycle, double at, int kind, size_t index) {
        double m = cycle * L + at;
        if (m > lower && m <= t1 + kEps) moments.push_back({cycle, at, kind, index});
    };
    // The range of loop cycles the step touches. With L = 1, lower = 0.9 and t1 = 2.1 it is 0 to
    // 2; an event at 0.5 is then kept only for cycle 1, at 1.5, since 0.5 lies before the window
    // and 2.5 after it.
    long first = clip->loop ? static_cast<long>(std::floor(std::max(lower, 0.0) / L)) : 0;
    long last = clip->loop ? static_cast<long>(std::floor((t1 + kEps) / L)) : 0;
    // Keeps the latest cycles and drops the earliest.
    if (last - first > kMaxCyclesPerStep) first = last - kMaxCyclesPerStep;
    for (long c = first; c <= last; ++c)
        for (size_t i = 0; i < clip->events.size(); ++i) consider(c, clip->events[i].time, 0, i);
    for (size_t i = 0; i < st.transitions.size(); ++i) {
        const AnimatorTransition& t = st.transitions[i];
        if (!t.hasExitTime) continue;
        double x = std::max(0.0f, t.exitTime);
        // On a loop, an exit time up to 1 comes round in every cycle, while a later one is a
        // single moment. 2.5 becomes cycle 2 at half length; 3 becomes the end of cycle 2, not the
        // start of cycle 3, so it is checked before cycle 3's events at 0.
        if (clip->loop && x <= 1.0) {
            for (long c = first; c <= last; ++c) consider(c, x * L, 1, i);
        } else {
            long c = clip->loop ? std::max(0L, static_cast<long>(std::ceil(x)) - 1) : 0;
            consider(c, x * L - c * L, 1, i);
        }
    }
    // At equal times events precede exit checks, so an event on the last frame fires before an
    // exit at 1.0 leaves. Remaining ties follow declaration order, which lets the first listed
    // transition win.
    std::sort(moments.begin(), moments.end(), [](const Moment& a, const Moment& b) {
        if (a.cycle != b.cycle) return a.cycle < b.cycle;
        if (a.at != b.at) return a.at < b.at;
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.index < b.index;
    });

    for (const Moment& m : moments) {
        if (m.kind == 0) {
            // Stops without writing stateTime_, which may already belong to a state the receiver
            // entered.
            if (!Fire(clip->events[m.index], gen)) return false;
            continue;
        }
        const AnimatorTransition& t = st.transitions[m.index];
        if (!Holds(t, Of(state, m.index))) continue;
        // With a 1 s clip at 0.9, a span of 0.3 and an exit at 1.0, left is 0.2. The clamp covers
        // a moment accepted up to kEps beyond t1.
        left = std::max(0.0, t1 - (m.cycle * L + m.at));
        Take(Of(state, m.index));
        return true;
    }
    stateTime_ = t1;
    // A clip that does not loop rests on its last frame, where its exit stays open.
    if (!clip->loop)
        for (size_t i = 0; i < st.transitions.size(); ++i) {
            const AnimatorTransition& t = st.transitions[i];
            // On a 2 s clip, exitTime 0.5 is open from 1 s on, so a condition that turns true
            // later still exits at the end of that step.
            if (t.hasExitTime && std::max(0.0f, t.exitTime) * L <= t1 + kEps &&
                Holds(t, Of(state, i))) {
                Take(Of(state, i));
                return true;
            }
        }
    return false;
}

void Animator::Advance(float dt) {
    if (!controller_ || state_ < 0) return;
    double rate = static_cast<double>(speed_) * controller_->states()[state_].speed;
    // A negative dt or rate holds the play head still instead of rewinding it.
    double span = std::max(0.0, static_cast<double>(dt) * rate);
    // At most eight exit-time transitions per step, so states that exit into each other at time 0
    // cannot loop forever; time left after the eighth is dropped.
    for (int hops = 0; hops < 8; ++hops) {
        uint64_t gen = generation_;
        double left = 0;
        bool exited = Run(span, left);
        if (!system_ || IsDestroyPending()) return;
        if (!exited) {
            if (generation_ != gen) return;  // a receiver called Play: that state starts now
            break;
        }
        // The rest of the step plays in the new state at its own speed.
        double newRate = static_cast<double>(speed_) * controller_->states()[state_].speed;
        // left is clip time at the old rate, so it is turned back into seconds first: 0.2 at rate
        // 2 is 0.1 s, which at a new rate of 0.5 plays 0.05 s. A rate of 0 would divide by zero.
        span = rate > 0 ? left / rate * newRate : 0.0;
        rate = newRate;
    }
    {
        const uint64_t gen = generation_;
        for (auto& b : behaviours_[state_]) {
            // Behaviours get the plain dt, not scaled by the animator's or the state's speed.
            b->OnStateUpdate(*this, dt);
            if (generation_ != gen) return;  // the behaviour changed the state
        }
    }
    const auto& any = controller_->anyStateTransitions();
    for (size_t i = 0; i < any.size(); ++i) {
        const Resolved& r = resolved_[firstAny_ + i];
        // Without this skip, a condition that stays true would restart the same state on every
        // step.
        if (!any[i].canTransitionToSelf && r.destination == state_) continue;
        if (Holds(any[i], r)) {
            Take(r);
            return;
        }
    }
    const auto& own = controller_->states()[state_].transitions;
    // Exit-time transitions are left out here because Run has already tested them.
    for (size_t i = 0; i < own.size(); ++i)
        if (!own[i].hasExitTime && Holds(own[i], Of(state_, i))) {
            Take(Of(state_, i));
            return;
        }
}

void Animator::OnEnable() {
    // The reset waits until the object is enabled again, so parameters set while it was inactive
    // are overwritten by their defaults.
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        ResetToDefault();
    }
    Application::Current().Service<AnimatorSystem>().Register(*this);
}

void Animator::OnDisable() {
    if (system_) system_->Unregister(*this);
    // Disabling only the component leaves the object active, so state and parameters are kept.
    if (!keepStateOnDisable_ && !gameObject()->activeInHierarchy()) resetOnEnable_ = true;
}

}  // namespace engine
