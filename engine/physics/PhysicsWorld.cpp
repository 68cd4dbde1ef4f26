#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"

namespace engine {

namespace {

constexpr uint32_t kMaxSlices = 4096;
constexpr uint32_t kMaxBands = 64;

bool LayerValid(int layer) {
    return layer >= 0 && layer < 32;
}

bool BoundsMeet(Vector3 amin, Vector3 amax, Vector3 bmin, Vector3 bmax) {
    return amin.x <= bmax.x && amax.x >= bmin.x && amin.y <= bmax.y && amax.y >= bmin.y &&
           amin.z <= bmax.z && amax.z >= bmin.z;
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
    retestAll_ = true;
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

uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    return LayerValid(layer) ? layerMatrix_[layer] : 0u;
}

void PhysicsWorld::Register(Collider& c) {
    if (c.world_ == this) return;
    c.world_ = this;
    c.registration_ = nextToken_++;
    c.slot_ = static_cast<uint32_t>(registry_.size());
    registry_.push_back(&c);
    const int64_t id = c.GetInstanceID();
    bodies_.push_back(
        {&c, &c.gameObject()->transform(), &c.shape_, nullptr, id, c.registration_, 32, true});
    // Newcomers mostly have the highest id: the search ends at once.
    auto at = byId_.end();
    if (!byId_.empty() && byId_.back().id > id)
        at = std::upper_bound(byId_.begin(), byId_.end(), id,
                              [](int64_t v, const Member& m) { return v < m.id; });
    byId_.insert(at, {id, c.slot_});
    ++liveCount_;
    gathered_ = false;
    membersChanged_ = true;
}

void PhysicsWorld::Unregister(Collider& c) {
    if (c.world_ != this) return;
    registry_[c.slot_] = nullptr;
    const int64_t id = c.GetInstanceID();
    auto it = std::lower_bound(byId_.begin(), byId_.end(), id,
                               [](const Member& m, int64_t v) { return m.id < v; });
    if (it != byId_.end() && it->id == id) byId_.erase(it);
    c.world_ = nullptr;
    c.registration_ = 0;
    --liveCount_;
    gathered_ = false;
    membersChanged_ = true;
    leftSinceSettle_ = true;
}

size_t PhysicsWorld::colliderCount() const {
    return liveCount_;
}

size_t PhysicsWorld::contactCount() {
    Settle();
    return contacts_.size();
}

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) {
    Settle();
    for (const Contact& k : contacts_) {
        const Collider* t = registry_[k.triggerSlot];
        const Collider* o = registry_[k.otherSlot];
        if ((t == &a && o == &b) || (t == &b && o == &a)) return true;
    }
    return false;
}

void PhysicsWorld::Settle() {
    if (!remapped_ && !leftSinceSettle_) return;
    // Slots alone: the colliders that left may be gone from memory by now.
    size_t write = 0;
    for (const Contact& k : contacts_) {
        const uint32_t t = Resolve(k.triggerSlot), o = Resolve(k.otherSlot);
        if (t == kGone || o == kGone) continue;
        contacts_[write++] = {k.triggerId, k.otherId, t, o};
    }
    contacts_.resize(write);
    remapped_ = false;
    leftSinceSettle_ = false;
}

void PhysicsWorld::Compact() {
    if (registry_.size() == liveCount_) return;
    const auto before = static_cast<uint32_t>(registry_.size());
    remapScratch_.assign(before, kGone);
    uint32_t write = 0;
    for (uint32_t i = 0; i < before; ++i) {
        Collider* c = registry_[i];
        if (!c) continue;
        remapScratch_[i] = write;
        c->slot_ = write;
        registry_[write] = c;
        bodies_[write] = bodies_[i];
        ++write;
    }
    registry_.resize(write);
    bodies_.resize(write);
    for (Member& m : byId_) m.slot = remapScratch_[m.slot];
    // The contacts keep their slots until they are next walked: this maps them on.
    if (remapped_) {
        for (uint32_t& s : remap_) s = s == kGone ? kGone : remapScratch_[s];
    } else {
        remap_.swap(remapScratch_);
        remapped_ = true;
    }
    membersChanged_ = true;
}

void PhysicsWorld::Gather() {
    if (gathered_ && gatheredStamp_ == Transform::LastChangeStamp()) return;
    Compact();
    const auto n = static_cast<uint32_t>(registry_.size());
    if (membersChanged_) {
        rank_.resize(n);
        uint32_t r = 0;
        for (const Member& m : byId_) rank_[m.slot] = r++;
        membersChanged_ = false;
    }
    staging_.resize(n);
    movedBody_.resize(n);
    // The median of a sample is enough for a band's width.
    const uint32_t stride = std::max<uint32_t>(1, n / 64);
    uint32_t sampleIn = 0;
    widths_.clear();
    float zLo = std::numeric_limits<float>::max(), zHi = std::numeric_limits<float>::lowest();
    float xLo = std::numeric_limits<float>::max(), xHi = std::numeric_limits<float>::lowest();
    std::array<uint32_t, 33> perBucket{};
    for (uint32_t i = 0; i < n; ++i) {
        Body& body = bodies_[i];
        const Collider* c = body.collider;
        // The cache's own test first, without a call: most volumes kept still since.
        const ColliderShape& shape =
            c->shapeStamp_ != Collider::kStale && !body.transform->ChangedSince(c->shapeStamp_)
                ? c->shape_
                : c->CachedWorldShape();
        // The root and the layer only change with a change the shape's cache sees as a move.
        if (body.fresh || c->movedStamp_ > gatheredStamp_) {
            const GameObject* go = c->gameObject();
            const Transform* root = &go->transform();
            while (root->parent()) root = root->parent();
            body.root = root;
            // An object on no real layer meets nothing, as sphere queries never find it either.
            const int layer = go->layer();
            body.bucket = LayerValid(layer) ? static_cast<uint8_t>(layer) : uint8_t{32};
            body.fresh = false;
        }
        ++perBucket[body.bucket];
        // A volume that differs from what it was at the last pass moved (or changed layer, size
        // or parent); one that joined since is new to every pair.
        const bool moved = retestAll_ || c->movedStamp_ > passStamp_ || body.token >= passToken_;
        movedBody_[i] = moved;
        Cull& cull = staging_[i];
        cull.min = shape.min;
        cull.max = shape.max;
        cull.slice = 0;
        cull.body = i;
        cull.rank = rank_[i];
        cull.root = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(body.root) >> 4);
        cull.band0 = cull.band1 = 0;
        cull.trigger = c->isTrigger();
        cull.moved = moved;
        cull.bucket = body.bucket;
        zLo = std::min(zLo, shape.min.z);
        zHi = std::max(zHi, shape.min.z);
        if (sampleIn-- == 0) {
            widths_.push_back(shape.max.x - shape.min.x);
            sampleIn = stride - 1;
        }
        const float mid = 0.5f * (shape.min.x + shape.max.x);
        xLo = std::min(xLo, mid);
        xHi = std::max(xHi, mid);
    }

    // Slices of z about one volume each on average: counting into them sorts in linear time.
    // They only sort the sweep's work too: while every volume still starts inside them and
    // they are not much too wide, they stay, so a still layer keeps its order in `cull_`. New
    // ones leave a little room on both sides for the next steps.
    const uint32_t slices = std::clamp<uint32_t>(n, 1, kMaxSlices);
    const float covered = sliceWidth_ * static_cast<float>(sliceCount_);
    const bool keep = slices == sliceCount_ && n > 0 && zLo >= sliceOrigin_ &&
                      (zHi - sliceOrigin_) * sliceInv_ <= static_cast<float>(slices - 1) &&
                      zHi - zLo >= 0.9f * covered;
    if (!keep) {
        const float pad = zHi > zLo ? 0.02f * (zHi - zLo) : 0.0f;
        float width = zHi > zLo ? (zHi - zLo + 2 * pad) / static_cast<float>(slices) : 1.0f;
        if (!(width > 0) || !std::isfinite(width)) width = 1.0f;
        sliceOrigin_ = n > 0 && std::isfinite(zLo - pad) ? zLo - pad : 0;
        sliceWidth_ = width;
        sliceInv_ = 1.0f / width;
        sliceCount_ = slices;
    }

    // Bands of x: twice the median width, over the span of the volumes' centres.
    float band = 1.0f;
    if (n > 0) {
        const size_t mid = widths_.size() / 2;
        std::nth_element(widths_.begin(), widths_.begin() + static_cast<ptrdiff_t>(mid),
                         widths_.end());
        band = 2 * widths_[mid];
    }
    const float span = xHi > xLo ? xHi - xLo : 0.0f;
    band = std::max(band, span / kMaxBands);
    if (!(band > 1e-4f) || !std::isfinite(band))
        band = std::isfinite(span) && span > 0 ? span : 1.0f;
    const float origin = n > 0 && std::isfinite(xLo) ? xLo : 0;
    const uint32_t bands =
        std::clamp<uint32_t>(static_cast<uint32_t>(std::min(span / band, 1e6f)) + 1, 1, kMaxBands);
    // Bands only sort the sweep's work, so a field whose edge unit steps a little keeps its
    // bands, and a still layer its lists by band.
    if (bands != bands_ || band != bandWidth_ ||
        !(std::fabs(origin - bandOrigin_) <= 0.25f * band)) {
        bandOrigin_ = origin;
        bandWidth_ = band;
        bands_ = bands;
    }
    const float bandInv = 1.0f / band;
    auto bandOf = [&](float x) -> uint16_t {
        float b = (x - bandOrigin_) * bandInv;
        if (!(b >= 0)) return 0;
        return static_cast<uint16_t>(std::min(static_cast<float>(bands_ - 1), b));
    };
    if (activeA_.size() < 2 * bands_) {
        activeA_.resize(2 * bands_);
        activeB_.resize(2 * bands_);
    }

    counts_.assign(slices + 1, 0);
    for (Cull& c : staging_) {
        c.band0 = bandOf(c.min.x);
        c.band1 = bandOf(c.max.x);
        c.slice = SliceOf(c.min.z);
        ++counts_[c.slice + 1];
    }
    for (uint32_t s = 1; s <= slices; ++s) counts_[s] += counts_[s - 1];
    // Two stable counting passes, by slice and then by layer, give each layer's run in z order.
    bySlice_.resize(n);
    for (uint32_t i = 0; i < n; ++i) bySlice_[counts_[staging_[i].slice]++] = i;
    std::array<uint32_t, 34> start{};
    for (uint32_t b = 0; b < 33; ++b) start[b + 1] = start[b] + perBucket[b];
    presentLayers_ = 0;
    for (uint32_t b = 0; b < 32; ++b) {
        buckets_[b] = {start[b], start[b + 1], 0, 0, 0};
        if (perBucket[b]) presentLayers_ |= 1u << b;
    }
    cull_.resize(n);
    std::array<uint32_t, 34> fill = start;
    for (uint32_t i : bySlice_) {
        const Cull& c = staging_[i];
        const uint32_t bucket = c.bucket;
        cull_[fill[bucket]++] = c;
        if (bucket < 32) {
            Bucket& b = buckets_[bucket];
            b.triggers += c.trigger ? 1 : 0;
            b.moved += c.moved ? 1 : 0;
            b.longestZ = std::max(b.longestZ, c.max.z - c.min.z);
        }
    }

    gathered_ = true;
    gatheredStamp_ = Transform::LastChangeStamp();
}

void PhysicsWorld::Consider(uint32_t pi, uint32_t qi) {
    const Cull& p = cull_[pi];
    const Cull& q = cull_[qi];
    const Body& bp = bodies_[p.body];
    const Body& bq = bodies_[q.body];
    if (p.root == q.root && bp.root == bq.root) {
        const Transform& tp = bp.collider->transform();
        const Transform& tq = bq.collider->transform();
        if (tp.IsChildOf(&tq) || tq.IsChildOf(&tp)) return;
    }
    if (!bp.shape->Overlaps(*bq.shape)) return;
    const uint64_t n = bodies_.size();
    const bool pFirst = p.trigger && (!q.trigger || p.rank < q.rank);
    const Cull& t = pFirst ? p : q;
    const Cull& o = pFirst ? q : p;
    keys_.push_back({t.rank * n + o.rank, t.body, o.body});
}

namespace {

// Drops from `active` what ends before `bound` and hands the rest to `meet`.
template <class Cull, class Meet>
void Visit(std::vector<uint32_t>& active, float bound, const std::vector<Cull>& cull, Meet meet) {
    size_t write = 0;
    for (uint32_t q : active) {
        if (cull[q].max.z < bound) continue;
        active[write++] = q;
        meet(q);
    }
    active.resize(write);
}

}  // namespace

void PhysicsWorld::Carry(uint32_t p, std::vector<std::vector<uint32_t>>& others,
                         std::vector<std::vector<uint32_t>>& own) {
    const Cull& c = cull_[p];
    // What ended a slice before this one's cannot meet it or anything after it.
    const float bound = sliceOrigin_ + (static_cast<float>(c.slice) - 1) * sliceWidth_;
    auto meet = [&](uint32_t band) {
        return [&, band](uint32_t q) {
            // A pair sharing several bands meets in the first of them only.
            const Cull& d = cull_[q];
            if (std::max(c.band0, d.band0) == band && MayTouch(c, d)) Consider(p, q);
        };
    };
    // Lists by band, still ones at even places and moved ones at odd: a volume that kept still
    // has only the moved ones to meet.
    for (uint32_t band = c.band0; band <= c.band1; ++band) {
        Visit(others[2 * band + 1], bound, cull_, meet(band));
        if (c.moved) Visit(others[2 * band], bound, cull_, meet(band));
        own[2 * band + (c.moved ? 1 : 0)].push_back(p);
    }
}

bool PhysicsWorld::LookUp(const Bucket& movers, const Bucket& still) {
    const uint32_t stillCount = still.end - still.begin;
    const uint32_t moverCount = movers.end - movers.begin;
    // What a look-up scans: the still volumes of its bands that start within a reach of it.
    const float span = sliceWidth_ * static_cast<float>(sliceCount_);
    const float reach = still.longestZ + movers.longestZ + 2 * sliceWidth_;
    const float perBand = 2.0f * static_cast<float>(stillCount) / static_cast<float>(bands_);
    const float scan = perBand * std::min(1.0f, span > 0 ? reach / span : 1.0f) + 8;
    if (!(static_cast<float>(movers.moved) * scan + static_cast<float>(stillCount) <
          8.0f * static_cast<float>(stillCount + moverCount)))
        return false;
    // A still solid only meets moving triggers; a moving solid only still triggers.
    const bool stillSolids = movers.triggers > 0, moverSolids = still.triggers > 0;
    // The lists hold places in `cull_` and only depend on the bands each place spans (and on
    // whether it is left out): a still layer mostly keeps them, whatever volumes stand there.
    bool same = stillValid_ && stillBegin_ == still.begin && stillKeys_.size() == stillCount &&
                stillBands_ == bands_;
    stillKeys_.resize(stillCount);
    for (uint32_t q = still.begin; q < still.end; ++q) {
        const Cull& c = cull_[q];
        const uint32_t key = !stillSolids && !c.trigger ? 1u << 16 : c.band0 | c.band1 << 8u;
        same &= stillKeys_[q - still.begin] == key;
        stillKeys_[q - still.begin] = key;
    }
    if (!same) {
        if (stillLists_.size() < bands_) stillLists_.resize(bands_);
        for (uint32_t band = 0; band < bands_; ++band) stillLists_[band].clear();
        for (uint32_t q = still.begin; q < still.end; ++q) {
            const Cull& c = cull_[q];
            if (!stillSolids && !c.trigger) continue;
            for (uint32_t band = c.band0; band <= c.band1; ++band) stillLists_[band].push_back(q);
        }
        stillBegin_ = still.begin;
        stillBands_ = bands_;
        stillValid_ = true;
    }
    cursors_.assign(bands_, 0);
    for (uint32_t p = movers.begin; p < movers.end; ++p) {
        const Cull& c = cull_[p];
        if (!c.moved || (!moverSolids && !c.trigger)) continue;
        // Only volumes starting between one reach behind its slice and its far end can touch
        // it. Movers come in slice order, so where a band's scan starts only moves on.
        const float sliceStart = sliceOrigin_ + static_cast<float>(c.slice) * sliceWidth_;
        uint32_t from = SliceOf(sliceStart - still.longestZ);
        from = from > 0 ? from - 1 : 0;
        const uint32_t to = SliceOf(c.max.z) + 1;
        for (uint32_t band = c.band0; band <= c.band1; ++band) {
            const std::vector<uint32_t>& list = stillLists_[band];
            uint32_t& at = cursors_[band];
            while (at < list.size() && cull_[list[at]].slice < from) ++at;
            for (size_t k = at; k < list.size(); ++k) {
                const Cull& d = cull_[list[k]];
                if (d.slice > to) break;
                // A pair sharing several bands meets in the first of them only.
                if (std::max(c.band0, d.band0) == band && MayTouch(c, d)) Consider(p, list[k]);
            }
        }
    }
    return true;
}

void PhysicsWorld::Sweep(const Bucket& a, const Bucket& b) {
    if ((a.moved == 0 && LookUp(b, a)) || (b.moved == 0 && LookUp(a, b))) return;
    for (uint32_t list = 0; list < 2 * bands_; ++list) {
        activeA_[list].clear();
        activeB_[list].clear();
    }
    // A solid volume only meets triggers: none on the other side leaves it out.
    const bool aSolids = b.triggers > 0, bSolids = a.triggers > 0;
    // One that kept still only meets what moved: none on the other side leaves it out too.
    const bool aStill = b.moved > 0, bStill = a.moved > 0;
    uint32_t i = a.begin, j = b.begin;
    for (;;) {
        while (i < a.end && ((!aSolids && !cull_[i].trigger) || (!aStill && !cull_[i].moved))) ++i;
        while (j < b.end && ((!bSolids && !cull_[j].trigger) || (!bStill && !cull_[j].moved))) ++j;
        if (i == a.end && j == b.end) break;
        if (j == b.end || (i < a.end && cull_[i].slice <= cull_[j].slice))
            Carry(i++, activeB_, activeA_);
        else
            Carry(j++, activeA_, activeB_);
    }
}

void PhysicsWorld::SweepOne(const Bucket& a) {
    for (uint32_t list = 0; list < 2 * bands_; ++list) activeA_[list].clear();
    for (uint32_t p = a.begin; p < a.end; ++p) Carry(p, activeA_, activeA_);
}

void PhysicsWorld::FindContacts(std::vector<Contact>& out) {
    out.clear();
    keys_.clear();
    for (uint32_t la = 0; la < 32; ++la) {
        if (!(presentLayers_ & (1u << la))) continue;
        uint32_t partners = layerMatrix_[la] & presentLayers_ & ~((1u << la) - 1);
        for (uint32_t lb = la; lb < 32; ++lb) {
            if (!(partners & (1u << lb))) continue;
            const Bucket& a = buckets_[la];
            const Bucket& b = buckets_[lb];
            // Pairs of two volumes that kept still touch as they did.
            if (a.triggers + b.triggers == 0 || a.moved + b.moved == 0) continue;
            if (la == lb)
                SweepOne(a);
            else
                Sweep(a, b);
        }
    }
    const uint64_t n = bodies_.size();
    // Least-significant-digit radix sort: keys are below n^2, so a few passes of 11 bits; a
    // short list sorts faster as it is.
    constexpr size_t kRadixFrom = 512;
    uint64_t maxKey = n * n;
    if (keys_.size() < kRadixFrom) {
        std::sort(keys_.begin(), keys_.end(),
                  [](const PairKey& a, const PairKey& b) { return a.key < b.key; });
        maxKey = 0;
    }
    for (int shift = 0; shift < 64 && (maxKey >> shift) != 0; shift += 11) {
        uint32_t counts[2049] = {};
        for (const PairKey& k : keys_) ++counts[((k.key >> shift) & 2047) + 1];
        for (int d = 1; d <= 2048; ++d) counts[d] += counts[d - 1];
        keysSpare_.resize(keys_.size());
        for (const PairKey& k : keys_) keysSpare_[counts[(k.key >> shift) & 2047]++] = k;
        keys_.swap(keysSpare_);
    }
    out.reserve(keys_.size());
    for (const PairKey& k : keys_)
        out.push_back({bodies_[k.trigger].id, bodies_[k.other].id, k.trigger, k.other});
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                                   bool includeTriggers, size_t maxCount) {
    std::vector<Collider*> out;
    if (maxCount == 0) return out;
    Gather();
    const ColliderShape probe = ColliderShape::Sphere(center, radius);
    const float inv = 1.0f / sliceWidth_;
    auto sliceOf = [&](float z) {
        float s = (z - sliceOrigin_) * inv;
        return s >= 0 ? static_cast<uint32_t>(std::min(s, static_cast<float>(kMaxSlices))) : 0u;
    };
    hits_.clear();
    uint32_t layers = layerMask & presentLayers_;
    for (uint32_t l = 0; l < 32; ++l) {
        if (!(layers & (1u << l))) continue;
        const Bucket& b = buckets_[l];
        // Only volumes starting between one reach behind the probe and its far side can touch it.
        uint32_t from = sliceOf(probe.min.z - b.longestZ);
        from = from > 0 ? from - 1 : 0;
        uint32_t to = sliceOf(probe.max.z) + 1;
        auto first = std::partition_point(cull_.begin() + b.begin, cull_.begin() + b.end,
                                          [&](const Cull& c) { return c.slice < from; });
        for (auto it = first; it != cull_.begin() + b.end && it->slice <= to; ++it) {
            if (it->trigger && !includeTriggers) continue;
            if (!BoundsMeet(it->min, it->max, probe.min, probe.max)) continue;
            if (!bodies_[it->body].shape->Overlaps(probe)) continue;
            hits_.push_back(it->body);
        }
    }
    // Bodies stand in registration order.
    std::sort(hits_.begin(), hits_.end());
    size_t count = std::min(maxCount, hits_.size());
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) out.push_back(bodies_[hits_[i]].collider);
    return out;
}

PhysicsWorld::Notice PhysicsWorld::NoticeOf(uint32_t triggerSlot, uint32_t otherSlot) const {
    const Body& t = bodies_[triggerSlot];
    const Body& o = bodies_[otherSlot];
    return {t.collider, o.collider, t.token, o.token};
}

void PhysicsWorld::ContactPass() {
    Gather();
    // Only pairs with a side that moved are tested again: `found_` has those that touch now.
    FindContacts(found_);
    passStamp_ = gatheredStamp_;
    passToken_ = nextToken_;
    retestAll_ = false;
    exits_.clear();
    enters_.clear();
    uint32_t moved = 0;
    for (const Bucket& b : buckets_) moved += b.moved;
    // Nothing moved: nothing was tested, every pair stands as it did.
    if (moved == 0 && found_.empty()) {
        Settle();
        return;
    }

    // One walk of both sorted lists: old pairs with a moved side that no longer touch leave,
    // new ones enter, the rest stay; pairs of a collider that left go silently.
    merged_.clear();
    merged_.reserve(contacts_.size() + found_.size());
    const size_t oldCount = contacts_.size(), newCount = found_.size();
    // No packing and no leave since the last walk: every old slot stands as it is.
    const bool settled = !remapped_ && !leftSinceSettle_;
    auto resolve = [&](uint32_t slot) { return settled ? slot : Resolve(slot); };
    size_t i = 0, j = 0;
    while (i < oldCount || j < newCount) {
        if (j == newCount || (i < oldCount && contacts_[i] < found_[j])) {
            const Contact& k = contacts_[i++];
            const uint32_t t = resolve(k.triggerSlot), o = resolve(k.otherSlot);
            if (t == kGone || o == kGone) continue;
            if (movedBody_[t] || movedBody_[o])
                exits_.push_back(NoticeOf(t, o));
            else
                merged_.push_back({k.triggerId, k.otherId, t, o});
        } else if (i == oldCount || found_[j] < contacts_[i]) {
            const Contact& k = found_[j++];
            enters_.push_back(NoticeOf(k.triggerSlot, k.otherSlot));
            merged_.push_back(k);
        } else {
            const Contact& old = contacts_[i++];
            const Contact& k = found_[j++];
            // The same two ids, but a side left and came back since: news again.
            if (resolve(old.triggerSlot) == kGone || resolve(old.otherSlot) == kGone)
                enters_.push_back(NoticeOf(k.triggerSlot, k.otherSlot));
            merged_.push_back(k);
        }
    }
    contacts_.swap(merged_);
    remapped_ = false;
    leftSinceSettle_ = false;
    // Handlers may start a pass of queries, never another contact pass: these lists stay put.
    for (const Notice& c : exits_) Deliver(c, false);
    for (const Notice& c : enters_) Deliver(c, true);
}

void PhysicsWorld::Deliver(const Notice& c, bool enter) {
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
    // The handler list is only rebuilt at the start of a notice, so handlers that add or remove
    // components do not disturb this walk; components destroyed meanwhile are still in memory
    // until the frame's end and are skipped.
    for (const Collider::Handler& h : self.Handlers()) {
        if (h.component->IsDestroyPending()) continue;
        try {
            if (enter)
                h.handler->OnTriggerEnter(other);
            else
                h.handler->OnTriggerExit(other);
        } catch (const std::exception& e) {
            Log::Error("{} of {} failed: {}", enter ? "OnTriggerEnter" : "OnTriggerExit",
                       self.gameObject()->name(), e.what());
        }
    }
}

}  // namespace engine
