/*
 * Emits, moves and draws particles, and reports those touching trigger colliders to components on
 * the same object. Simulate ages the live particles, emits new ones, runs the trigger report and
 * then decides whether play has ended. During a report inside_ holds indices into particles_, and
 * insideColliders_ lists the colliders touched in the same order. Removing particles would make
 * those indices stale, so dead ones stay until the report is over.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/IParticleTriggerHandler.h"
#include "engine/anim/ParticleSimulation.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr double kEps = 1e-6;
constexpr float kGravity = 9.81f;
// RunEmission subtracts the duration once per cycle, so it must stay above zero for a looping
// system to get through a step.
constexpr float kMinDuration = 0.05f;
}  // namespace

void ParticleTriggerModule::AddCollider(Collider* c) {
    colliders_.emplace_back(c);
}

void ParticleTriggerModule::RemoveCollider(Collider* c) {
    // Removes the first match; a collider added twice stays in the list once.
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [&](const Ref<Collider>& r) { return r.get() == c; });
    if (it != colliders_.end()) colliders_.erase(it);
}

void ParticleTriggerModule::SetCollider(size_t index, Collider* c) {
    // Growing the list leaves empty references in the gap, which RunTrigger skips.
    if (index >= colliders_.size()) colliders_.resize(index + 1);
    colliders_[index] = Ref<Collider>(c);
}

Collider* ParticleTriggerModule::GetCollider(size_t index) const {
    return index < colliders_.size() ? colliders_[index].get() : nullptr;
}

size_t ParticleColliderData::GetColliderCount(size_t i) const {
    // Offsets {0, 2, 3} mean that reported particle 0 has two colliders and particle 1 has one.
    // The index counts reported particles, not all live ones.
    return i + 1 < start_.size() ? start_[i + 1] - start_[i] : 0;
}

Collider* ParticleColliderData::GetCollider(size_t i, size_t j) const {
    return j < GetColliderCount(i) ? items_[start_[i] + j] : nullptr;
}

void ParticleSystem::Awake() {
    // A seed fixed before Awake draws nothing from the shared generator, which changes the seeds
    // that later systems receive.
    if (!seedFixed_) {
        seed_ = Application::Current().Service<ParticleSimulation>().NextSeed();
        rng_.SetSeed(seed_);
    }
}

void ParticleSystem::OnEnable() {
    Application::Current().Service<ParticleSimulation>().Register(*this);
    if (main_.playOnAwake && !playing_) Play();
}

void ParticleSystem::OnDisable() {
    if (simulation_) simulation_->Unregister(*this);
}

void ParticleSystem::SetRandomSeed(uint32_t seed) {
    seed_ = seed;
    seedFixed_ = true;
    rng_.SetSeed(seed);
}

void ParticleSystem::Play() {
    if (isPlaying()) return;
    playing_ = true;
    emitting_ = true;
    cycleStart_ = true;
    time_ = 0;
    emitCredit_ = 0;
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    // Without clearing, the living particles play out, and Simulate ends play once the last is
    // gone.
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        Clear();
        playing_ = false;
    }
}

void ParticleSystem::Clear() {
    particles_.clear();
    inside_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // A negative maximum counts as zero; cast directly to size_t it would become a huge limit.
    if (particles_.size() >= static_cast<size_t>(std::max(0, main_.maxParticles))) return;
    Vector3 pos{}, dir = Vector3::forward();
    if (shape_.enabled) {
        float radius = std::max(0.0f, shape_.radius);
        if (shape_.shapeType == ParticleSystemShapeType::Sphere) {
            Vector3 d;
            // Picks points in a cube and rejects those outside the unit ball, so no direction is
            // favoured. Points very near the centre are rejected too, as they normalize poorly.
            do {
                d = {rng_.Range(-1.0f, 1.0f), rng_.Range(-1.0f, 1.0f), rng_.Range(-1.0f, 1.0f)};
            } while (d.sqrMagnitude() > 1.0f || d.sqrMagnitude() < 1e-6f);
            dir = d.normalized();
            // Volume grows with the cube of the radius, so the cube root spreads particles evenly:
            // a draw of 0.125 lands at half the radius, which encloses an eighth of the volume.
            pos = dir * (radius * std::cbrt(rng_.Value()));
        } else {
            // Uniform over the disc's area.
            float r = radius * std::sqrt(rng_.Value());
            float theta = rng_.Range(0.0f, 2.0f * Mathf::PI);
            float c = std::cos(theta), s = std::sin(theta);
            pos = {r * c, r * s, 0};
            if (shape_.shapeType == ParticleSystemShapeType::Circle) {
                dir = {c, s, 0};
            } else {
                // The tilt grows from the axis to the rim: with an angle of 30, a particle born at
                // half the radius leans 15 degrees. A zero radius sends them all straight ahead.
                float tilt = shape_.angle * Mathf::Deg2Rad * (radius > 0 ? r / radius : 0.0f);
                dir = {c * std::sin(tilt), s * std::sin(tilt), std::cos(tilt)};
            }
        }
    }
    Particle p;
    p.position = pos;
    p.velocity = dir * main_.startSpeed;
    // World-space particles take the transform once, at birth, and do not follow the object
    // afterwards.
    if (main_.simulationSpace == ParticleSystemSimulationSpace::World) {
        p.position = transform().TransformPoint(pos);
        p.velocity = transform().TransformDirection(dir) * main_.startSpeed;
    }
    p.startLifetime = p.remainingLifetime = main_.startLifetime;
    p.startSize = main_.startSize;
    p.startColor = main_.startColor;
    p.randomSeed = rng_.NextUInt();
    if (p.remainingLifetime > 0) particles_.push_back(p);
}

void ParticleSystem::Age(float dt) {
    Vector3 g = Vector3::down() * (kGravity * main_.gravityModifier);
    // Local particles are rotated again when their world position is taken, so gravity is turned
    // the opposite way first to keep pulling along world down.
    if (main_.simulationSpace == ParticleSystemSimulationSpace::Local)
        g = Quaternion::Inverse(transform().rotation()) * g;
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= 0) continue;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    RemoveDead();
}

void ParticleSystem::RunEmission(float dt) {
    const double duration = std::max(kMinDuration, main_.duration);
    double t0 = time_, t1 = time_ + dt;
    // Each round covers one cycle. With duration 1, a step of 0.3 from time 0.9 first covers 0.9
    // to 1.0, then wraps and covers 0 to 0.2. The limit bounds the work when a step spans very
    // many cycles.
    for (int cycles = 0; cycles < 64; ++cycles) {
        double end = std::min(t1, duration);
        // A burst exactly at t0 was fired by the step that ended there, so it is left out, except
        // at the start of a cycle, where a burst at time 0 must still fire.
        double lower = cycleStart_ ? t0 - kEps : t0 + kEps;
        cycleStart_ = false;
        if (emission_.enabled) {
            for (const ParticleBurst& b : emission_.bursts)
                if (b.time > lower && b.time <= end + kEps) Emit(b.count);
            // Carries fractions of a particle between steps: at rate 10 and steps of 0.016 the
            // credit grows by 0.16, so the seventh step reaches 1.12, emits one and keeps 0.12.
            emitCredit_ += std::max(0.0f, emission_.rateOverTime) * (end - t0);
            double whole = std::floor(emitCredit_ + kEps);
            // The tolerance can round the count up past the credit, so the remainder is held at
            // zero or above.
            emitCredit_ = std::max(0.0, emitCredit_ - whole);
            Emit(static_cast<int>(whole));
        }
        if (t1 < duration - kEps) {
            time_ = t1;
            return;
        }
        if (!main_.loop) {
            time_ = duration;
            emitting_ = false;
            return;
        }
        t1 -= duration;
        t0 = 0;
        cycleStart_ = true;
        time_ = 0;
    }
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main_.simulationSpace == ParticleSystemSimulationSpace::Local
               ? transform().TransformPoint(p.position)
               : p.position;
}

void ParticleSystem::RunTrigger() {
    inside_.clear();
    // The leading zero lets a particle's count be the difference of two neighbouring offsets.
    insideColliders_.start_.assign(1, 0);
    insideColliders_.items_.clear();
    if (particles_.empty()) return;
    // Shapes are taken once per report and reused for every particle.
    std::vector<std::pair<Collider*, ColliderShape>> volumes;
    for (const Ref<Collider>& r : trigger_.colliders_)
        if (Collider* c = r.get(); c && c->isActiveAndEnabled())
            volumes.emplace_back(c, c->WorldShape());
    if (volumes.empty()) return;
    for (uint32_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        Vector3 at = WorldPosition(p);
        float radius = std::max(0.0f, p.startSize * 0.5f * trigger_.radiusScale);
        size_t before = insideColliders_.items_.size();
        for (auto& [c, shape] : volumes)
            if (shape.OverlapsSphere(at, radius)) insideColliders_.items_.push_back(c);
        // Untouched particles get no offset entry, which keeps inside_ and insideColliders_ in
        // step.
        if (insideColliders_.items_.size() == before) continue;
        inside_.push_back(i);
        insideColliders_.start_.push_back(static_cast<uint32_t>(insideColliders_.items_.size()));
    }
    if (inside_.empty()) return;

    reporting_ = true;
    // Works on a copy of the list, whose shared pointers keep components alive if a handler adds
    // or removes some.
    std::vector<std::shared_ptr<Component>> comps = gameObject()->components();
    for (auto& comp : comps) {
        if (comp->IsDestroyPending()) continue;
        auto* handler = dynamic_cast<IParticleTriggerHandler*>(comp.get());
        if (!handler) continue;
        // One failing handler is logged, the rest still run, and reporting_ is still reset below.
        try {
            handler->OnParticleTrigger();
        } catch (const std::exception& e) {
            Log::Error("OnParticleTrigger of {} failed: {}", gameObject()->name(), e.what());
        }
    }
    reporting_ = false;
    // Clear the indices before RemoveDead shifts the particles. Handlers can kill a particle by
    // writing back a remaining lifetime of zero.
    inside_.clear();
    RemoveDead();
}

size_t ParticleSystem::GetTriggerParticles(std::vector<Particle>& out, ParticleColliderData* data) {
    out.clear();
    if (!reporting_) return 0;
    out.reserve(inside_.size());
    for (uint32_t i : inside_) out.push_back(particles_[i]);
    if (data) *data = insideColliders_;
    return out.size();
}

void ParticleSystem::SetTriggerParticles(const std::vector<Particle>& list) {
    if (!reporting_) {
        Log::Error("SetTriggerParticles of {} outside its trigger report", gameObject()->name());
        return;
    }
    if (list.size() != inside_.size())
        Log::Error("SetTriggerParticles of {}: {} particles given, {} reported",
                   gameObject()->name(), list.size(), inside_.size());
    size_t n = std::min(list.size(), inside_.size());
    // Matches by position, so the list must keep the order GetTriggerParticles gave. If
    // SetParticles ran during the report, inside_ is empty and nothing is written.
    for (size_t k = 0; k < n; ++k) particles_[inside_[k]] = list[k];
}

void ParticleSystem::SetParticles(const std::vector<Particle>& list) {
    particles_ = list;
    // Indices of a running report no longer mean anything.
    inside_.clear();
    // During a report the removal is left to the end of RunTrigger.
    if (!reporting_) RemoveDead();
}

void ParticleSystem::RemoveDead() {
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
}

void ParticleSystem::Simulate(float dt) {
    dt = std::max(0.0f, dt) * std::max(0.0f, main_.simulationSpeed);
    // A system that is not playing still steps while particles live, so those from a direct Emit
    // move and die.
    if (!playing_ && particles_.empty()) return;
    // Ageing comes before emission so that new particles do not lose this step from their
    // lifetime.
    Age(dt);
    if (playing_ && emitting_) RunEmission(dt);
    if (trigger_.enabled) RunTrigger();
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(Renderer& renderer, const WorldToScreen& project) const {
    if (!isActiveAndEnabled()) return;
    for (const Particle& p : particles_) {
        Vector3 at = WorldPosition(p);
        Vector2 screen;
        if (!project(at, screen)) continue;
        // Fade over the last fifth of the life so particles do not pop out.
        Color c = p.startColor;
        // A particle with a lifetime of 5 fades during its last second and is at half its alpha
        // with 0.5 left.
        if (p.startLifetime > 0)
            c.a *= Mathf::Clamp01(p.remainingLifetime / (0.2f * p.startLifetime));
        renderer.FillCircle(screen, ScreenSize(project, at, p.startSize * 0.5f), c);
    }
}

}  // namespace engine
