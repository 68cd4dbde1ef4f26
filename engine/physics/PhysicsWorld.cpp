#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {

namespace {

// A test's outcome as 0 or 1, for combining many of them without a branch each.
constexpr unsigned Bit(bool value) {
    return value ? 1u : 0u;
}

// Grids finer than this cost more to clear than they save.
constexpr int kMaxCellsPerAxis = 256;

bool LayerValid(int layer) {
    return layer >= 0 && layer < 32;
}
}  // namespace

PhysicsWorld::PhysicsWorld(Application& app) : app_(app) {
    layerMatrix_.fill(0xFFFFFFFFu);
    hook_ = app_.AddPhaseHook(Phase::Physics, [this] { ContactPass(); });
}

PhysicsWorld::~PhysicsWorld() {
    app_.RemovePhaseHook(hook_);
    for (Collider* c : registry_)
        if (c) c->world_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    return Application::Current().Service<PhysicsWorld>();
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!LayerValid(a) || !LayerValid(b)) {
        Log::Error("IgnoreLayerCollision: layers must be 0-31, got {} and {}", a, b);
        return;
    }
    if (ignore) {
        layerMatrix_[a] &= ~(1u << b);
        layerMatrix_[b] &= ~(1u << a);
    } else {
        layerMatrix_[a] |= 1u << b;
        layerMatrix_[b] |= 1u << a;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (!LayerValid(a) || !LayerValid(b)) return true;
    return (layerMatrix_[a] & (1u << b)) == 0;
}

void PhysicsWorld::Register(Collider& c) {
    if (c.world_ == this) return;
    c.world_ = this;
    c.registration_ = nextToken_++;
    registry_.push_back(&c);
    ++liveCount_;
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c.world_ != this) return;
    c.world_ = nullptr;
    c.registration_ = 0;
    auto it = std::find(registry_.begin(), registry_.end(), &c);
    if (it != registry_.end()) *it = nullptr;
    --liveCount_;
    std::erase_if(contacts_, [&](const Contact& k) { return k.trigger == &c || k.other == &c; });
}

size_t PhysicsWorld::colliderCount() const {
    return liveCount_;
}

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const {
    for (const Contact& k : contacts_)
        if ((k.trigger == &a && k.other == &b) || (k.trigger == &b && k.other == &a)) return true;
    return false;
}

void PhysicsWorld::Compact() {
    if (registry_.size() != liveCount_)
        registry_.erase(std::remove(registry_.begin(), registry_.end(), nullptr), registry_.end());
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                                   bool includeTriggers, size_t maxCount) const {
    std::vector<Collider*> out;
    if (maxCount == 0) return out;
    ColliderShape probe = ColliderShape::Sphere(center, radius);
    for (Collider* c : registry_) {
        if (!c) continue;
        int layer = c->layer();
        if (!LayerValid(layer) || (layerMask & (1u << layer)) == 0) continue;
        if (c->isTrigger() && !includeTriggers) continue;
        if (!c->WorldShape().Overlaps(probe)) continue;
        out.push_back(c);
        if (out.size() >= maxCount) break;
    }
    return out;
}

void PhysicsWorld::GatherBodies() {
    bodies_.clear();
    cull_.clear();
    bodies_.reserve(registry_.size());
    cull_.reserve(registry_.size());
    for (Collider* c : registry_) {
        GameObject* go = c->gameObject();
        Body b{c,
               go,
               go->transform().root(),
               c->WorldShape(),
               c->GetInstanceID(),
               go->layer(),
               c->isTrigger()};
        // An object on no real layer meets nothing, as sphere queries never find it either.
        bool valid = LayerValid(b.layer);
        cull_.push_back({b.shape.min, b.shape.max, 0, 0, 0, 0, valid ? 1u << b.layer : 0u,
                         valid ? layerMatrix_[b.layer] : 0u, b.trigger});
        bodies_.push_back(b);
    }
    // Registration order is nearly id order; only re-joined colliders break it.
    rank_.resize(bodies_.size());
    std::vector<uint32_t> order(bodies_.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    auto byId = [&](uint32_t a, uint32_t b) { return bodies_[a].id < bodies_[b].id; };
    if (!std::is_sorted(order.begin(), order.end(), byId))
        std::sort(order.begin(), order.end(), byId);
    for (uint32_t r = 0; r < order.size(); ++r) rank_[order[r]] = r;
}

void PhysicsWorld::BuildGrid() {
    nx_ = nz_ = 0;
    if (cull_.empty()) return;
    float minX = cull_[0].min.x, maxX = cull_[0].max.x;
    float minZ = cull_[0].min.z, maxZ = cull_[0].max.z;
    double extent = 0;
    for (const Cull& b : cull_) {
        minX = std::min(minX, b.min.x);
        maxX = std::max(maxX, b.max.x);
        minZ = std::min(minZ, b.min.z);
        maxZ = std::max(maxZ, b.max.z);
        extent += std::max(b.max.x - b.min.x, b.max.z - b.min.z);
    }
    // The mean footprint makes a good cell: most volumes then span one to four cells.
    float cell = cellSize_ > 0 ? cellSize_ : static_cast<float>(extent / cull_.size());
    float spanX = maxX - minX, spanZ = maxZ - minZ;
    cell = std::max({cell, spanX / kMaxCellsPerAxis, spanZ / kMaxCellsPerAxis, 1e-3f});
    cellUsed_ = cell;
    originX_ = minX;
    originZ_ = minZ;
    nx_ = std::min(kMaxCellsPerAxis, static_cast<int>(spanX / cell) + 1);
    nz_ = std::min(kMaxCellsPerAxis, static_cast<int>(spanZ / cell) + 1);
    auto cellX = [&](float x) {
        return std::clamp(static_cast<int>((x - originX_) / cell), 0, nx_ - 1);
    };
    auto cellZ = [&](float z) {
        return std::clamp(static_cast<int>((z - originZ_) / cell), 0, nz_ - 1);
    };

    // Counting sort of body indices into cells.
    cellStart_.assign(static_cast<size_t>(nx_) * nz_ + 1, 0);
    for (Cull& b : cull_) {
        b.x0 = cellX(b.min.x);
        b.x1 = cellX(b.max.x);
        b.z0 = cellZ(b.min.z);
        b.z1 = cellZ(b.max.z);
        for (int z = b.z0; z <= b.z1; ++z)
            for (int x = b.x0; x <= b.x1; ++x) ++cellStart_[static_cast<size_t>(z) * nx_ + x + 1];
    }
    for (size_t i = 1; i < cellStart_.size(); ++i) cellStart_[i] += cellStart_[i - 1];
    cellItems_.resize(cellStart_.back());
    fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (uint32_t i = 0; i < cull_.size(); ++i) {
        const Cull& b = cull_[i];
        for (int z = b.z0; z <= b.z1; ++z)
            for (int x = b.x0; x <= b.x1; ++x)
                cellItems_[fill_[static_cast<size_t>(z) * nx_ + x]++] = i;
    }
}

bool PhysicsWorld::Accepts(uint32_t pi, uint32_t qi) const {
    const Body& p = bodies_[pi];
    const Body& q = bodies_[qi];
    if (p.root == q.root) {
        const Transform& tp = p.object->transform();
        const Transform& tq = q.object->transform();
        if (tp.IsChildOf(&tq) || tq.IsChildOf(&tp)) return false;
    }
    return p.shape.Overlaps(q.shape);
}

void PhysicsWorld::FindContacts(std::vector<Contact>& out) {
    out.clear();
    keys_.clear();
    const uint64_t n = bodies_.size();
    for (int cz = 0; cz < nz_; ++cz) {
        for (int cx = 0; cx < nx_; ++cx) {
            size_t cell = static_cast<size_t>(cz) * nx_ + cx;
            uint32_t begin = cellStart_[cell], end = cellStart_[cell + 1];
            for (uint32_t i = begin; i < end; ++i) {
                uint32_t pi = cellItems_[i];
                const Cull& p = cull_[pi];
                for (uint32_t j = i + 1; j < end; ++j) {
                    uint32_t qi = cellItems_[j];
                    const Cull& q = cull_[qi];
                    // One branch for all cheap tests: their outcomes are too mixed to predict.
                    // (Each test as a 0/1 number: "&" on them is meant, not a slip for "&&".)
                    unsigned candidate =
                        (Bit(p.trigger) | Bit(q.trigger)) &
                        // a pair sharing several cells is handled in the first of them only
                        Bit(std::max(p.x0, q.x0) == cx) & Bit(std::max(p.z0, q.z0) == cz) &
                        Bit((p.meets & q.layerBit) != 0) & Bit(p.min.x <= q.max.x) &
                        Bit(p.max.x >= q.min.x) & Bit(p.min.y <= q.max.y) &
                        Bit(p.max.y >= q.min.y) & Bit(p.min.z <= q.max.z) &
                        Bit(p.max.z >= q.min.z);
                    if (!candidate) continue;
                    if (!Accepts(pi, qi)) continue;
                    bool pFirst = p.trigger && (!q.trigger || rank_[pi] < rank_[qi]);
                    uint32_t t = pFirst ? pi : qi, o = pFirst ? qi : pi;
                    keys_.push_back({rank_[t] * n + rank_[o], t, o});
                }
            }
        }
    }
    // Least-significant-digit radix sort: keys are below n^2, so a few passes of 11 bits.
    uint64_t maxKey = n * n;
    for (int shift = 0; shift < 64 && (maxKey >> shift) != 0; shift += 11) {
        uint32_t counts[2049] = {};
        for (const PairKey& k : keys_) ++counts[((k.key >> shift) & 2047) + 1];
        for (int d = 1; d <= 2048; ++d) counts[d] += counts[d - 1];
        keysSpare_.resize(keys_.size());
        for (const PairKey& k : keys_) keysSpare_[counts[(k.key >> shift) & 2047]++] = k;
        keys_.swap(keysSpare_);
    }
    out.reserve(keys_.size());
    for (const PairKey& k : keys_) {
        const Body& t = bodies_[k.trigger];
        const Body& o = bodies_[k.other];
        out.push_back({t.id, o.id, t.collider, o.collider, t.collider->registration_,
                       o.collider->registration_});
    }
}

void PhysicsWorld::ContactPass() {
    Compact();
    GatherBodies();
    BuildGrid();
    FindContacts(scratch_);

    std::vector<Contact> exits, enters;
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < scratch_.size()) {
        if (j == scratch_.size() || (i < contacts_.size() && contacts_[i] < scratch_[j])) {
            exits.push_back(contacts_[i++]);
        } else if (i == contacts_.size() || scratch_[j] < contacts_[i]) {
            enters.push_back(scratch_[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    contacts_.swap(scratch_);
    for (const Contact& c : exits) Deliver(c, false);
    for (const Contact& c : enters) Deliver(c, true);
}

void PhysicsWorld::Deliver(const Contact& c, bool enter) {
    // A handler may disable or destroy either side; such a pair is no longer news.
    auto live = [&] {
        return c.trigger->registration_ == c.triggerToken && c.other->registration_ == c.otherToken;
    };
    if (!live()) return;
    Notify(*c.trigger, *c.other, enter);
    if (!live()) return;
    Notify(*c.other, *c.trigger, enter);
}

void PhysicsWorld::Notify(Collider& self, Collider& other, bool enter) {
    GameObject* go = self.gameObject();
    std::vector<std::shared_ptr<Component>> comps = go->components();
    for (auto& comp : comps) {
        if (comp->IsDestroyPending()) continue;
        auto* handler = dynamic_cast<ITriggerHandler*>(comp.get());
        if (!handler) continue;
        try {
            if (enter)
                handler->OnTriggerEnter(other);
            else
                handler->OnTriggerExit(other);
        } catch (const std::exception& e) {
            Log::Error("{} of {} failed: {}", enter ? "OnTriggerEnter" : "OnTriggerExit",
                       go->name(), e.what());
        }
    }
}

}  // namespace engine
