#pragma once
// The trigger world: every enabled collider, the layer collision matrix, the once-per-frame
// contact pass that reports trigger enters and exits, and sphere queries.
//
// Contact pass rules: a pair counts when at least one side is a trigger, the layer matrix lets
// the two layers meet, the two objects are not one inside the other's hierarchy (a unit's own
// sensing sphere never reports its body), and the volumes touch. Pairs are diffed with the
// previous pass: exits first, then enters, each sorted by (trigger id, other id); a pair of two
// triggers counts the lower id as the trigger. Both objects hear of it, each with the other
// collider, on every component implementing ITriggerHandler (disabled components too, so a
// contact can wake them). A collider that is disabled, deactivated or destroyed drops its pairs
// silently; one enabled while touching gets its enter on the next pass.
//
// Broadphase: a sweep along z (the battlefield's lane) per pair of layers that meet, so volumes
// of layers that never meet are never compared and one wide volume costs only the volumes of the
// layers it meets near it. Colliders are put in order by counting them into thin slices of z,
// and the sweep keeps what it carries in bands of x about twice a typical volume's width, so a
// wide field costs no more than a lane. Only pairs with a side whose volume, layer or hierarchy
// changed since the last pass are tested again; the others keep their verdict untested, so a
// crowd that stands (or only turns on the spot) costs no narrow test per pair. Where one of two
// layers kept still entirely, each moved volume of the other looks up the still ones of its
// bands that start within reach of it instead, unless that scans more than a sweep carries.
// Bodies, ranks by id and the contact list are kept from pass to pass; only poses are read anew.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

class PhysicsWorld {
  public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

    explicit PhysicsWorld(Application& app);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world of the running application.
    static PhysicsWorld& Current();

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Bit b of the result: layers `layer` and b meet (none for a layer outside 0-31).
    uint32_t LayerCollisionMask(int layer) const;

    // Colliders touching the sphere, in registration order, at most `maxCount`; volumes are read
    // where their transforms stand now.
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                         uint32_t layerMask = kAllLayers,
                                         bool includeTriggers = true, size_t maxCount = kNoLimit);

    // Runs in the physics phase; public for tools and benchmarks.
    void ContactPass();

    size_t colliderCount() const;
    // Pairs touching at the last pass (less those that have left the world since).
    size_t contactCount();
    bool AreTouching(const Collider& a, const Collider& b);

    // Called by Collider when it is enabled or disabled, or when its trigger flag changes.
    void Register(Collider& c);
    void Unregister(Collider& c);
    void MarkChanged() {
        gathered_ = false;
        retestAll_ = true;
    }

  private:
    // One per registered collider, at its registration slot; kept from pass to pass.
    struct Body {
        Collider* collider;
        const Transform* transform;  // its object's
        const ColliderShape* shape;
        const Transform* root;  // of its hierarchy: bodies of two roots are never nested
        int64_t id;
        uint64_t token;  // the collider's registration
        uint8_t bucket;  // its layer, 32 for none
        bool fresh;      // root and layer not read yet
    };
    // What the sweep reads, packed so it stays in cache.
    struct Cull {
        Vector3 min, max;
        uint32_t slice;  // slice of z the volume starts in
        uint32_t body;
        uint32_t rank;          // of its id among the bodies
        uint32_t root;          // a tag of its root: different tags, different hierarchies
        uint16_t band0, band1;  // bands of x it spans
        bool trigger;
        bool moved;      // since the last contact pass (or new in the world)
        uint8_t bucket;  // as the body's
    };
    // Colliders of one layer, ordered by the slice they start in.
    struct Bucket {
        uint32_t begin = 0, end = 0;
        uint32_t triggers = 0;
        uint32_t moved = 0;
        float longestZ = 0;  // of the volumes, so a query knows how far back to look
    };
    struct PairKey {
        uint64_t key;  // trigger's rank by id x body count + other's rank
        uint32_t trigger, other;
    };
    // A pair touching, by the slots of its two sides.
    struct Contact {
        int64_t triggerId;
        int64_t otherId;
        uint32_t triggerSlot, otherSlot;
        bool operator<(const Contact& o) const {
            return triggerId != o.triggerId ? triggerId < o.triggerId : otherId < o.otherId;
        }
        bool operator==(const Contact& o) const {
            return triggerId == o.triggerId && otherId == o.otherId;
        }
    };
    // An enter or exit to tell, with the registrations it holds for.
    struct Notice {
        Collider* trigger;
        Collider* other;
        uint64_t triggerToken;
        uint64_t otherToken;
    };
    struct Member {
        int64_t id;
        uint32_t slot;
    };
    static constexpr uint32_t kGone = 0xFFFFFFFFu;

    void Compact();
    // Brings the contacts' slots up to the registry and drops the pairs of colliders that left.
    void Settle();
    // Slot of a contact's side now, kGone for one that left.
    uint32_t Resolve(uint32_t slot) const {
        if (remapped_) slot = remap_[slot];
        return slot != kGone && registry_[slot] ? slot : kGone;
    }
    Notice NoticeOf(uint32_t triggerSlot, uint32_t otherSlot) const;
    // Brings bodies, ranks and buckets up to the poses of now; nothing when nothing moved.
    void Gather();
    void Sweep(const Bucket& a, const Bucket& b);
    void SweepOne(const Bucket& a);
    // With one side all still: each moved volume of `movers` looks up the still ones near it in
    // lists by band, when that costs less than sweeping both. False when it does not.
    bool LookUp(const Bucket& movers, const Bucket& still);
    uint32_t SliceOf(float z) const {
        const float s = (z - sliceOrigin_) * sliceInv_;
        return s >= 0 ? std::min(sliceCount_ - 1, static_cast<uint32_t>(std::min(s, 1e9f))) : 0;
    }
    // Meets `p` with what `others` carries in its bands, then carries it in `own`.
    void Carry(uint32_t p, std::vector<std::vector<uint32_t>>& others,
               std::vector<std::vector<uint32_t>>& own);
    // What the packed data decides of a pair: a trigger, a side that moved, bounds that meet.
    static bool MayTouch(const Cull& p, const Cull& q) {
        return (p.trigger | q.trigger) && (p.moved | q.moved) && p.min.x <= q.max.x &&
               p.max.x >= q.min.x && p.min.z <= q.max.z && p.max.z >= q.min.z &&
               p.min.y <= q.max.y && p.max.y >= q.min.y;
    }
    // The rest, for a pair that may touch: hierarchy and volumes.
    void Consider(uint32_t p, uint32_t q);
    void FindContacts(std::vector<Contact>& out);
    void Deliver(const Notice& c, bool enter);
    static void Notify(Collider& self, Collider& other, bool enter);

    Application& app_;
    Application::HookId hook_ = 0;
    std::vector<Collider*> registry_;  // registration order; null where a collider left
    std::vector<Body> bodies_;         // by registry slot
    size_t liveCount_ = 0;
    uint64_t nextToken_ = 1;
    std::array<uint32_t, 32> layerMatrix_{};  // bit b of row a: layers a and b meet
    // The live colliders by id, so ranks need no sort.
    std::vector<Member> byId_;
    bool membersChanged_ = true;

    // Gathered state, valid while no transform changed and no collider came or left.
    bool gathered_ = false;
    uint64_t gatheredStamp_ = 0;
    std::vector<Cull> cull_;     // by bucket, then slice
    std::vector<Cull> staging_;  // registration order
    std::vector<uint32_t> bySlice_;
    std::vector<uint32_t> rank_;  // body index -> rank by instance id
    std::vector<uint32_t> counts_;
    std::vector<uint32_t> hits_;
    std::vector<uint8_t> movedBody_;  // body index -> moved, as in Cull
    // Pairs of two volumes that kept still since the last pass are that pass's verdict again.
    uint64_t passStamp_ = 0;
    uint64_t passToken_ = 0;
    bool retestAll_ = true;
    std::array<Bucket, 32> buckets_{};
    uint32_t presentLayers_ = 0;
    float sliceOrigin_ = 0, sliceWidth_ = 1, sliceInv_ = 1;
    uint32_t sliceCount_ = 1;

    float bandOrigin_ = 0, bandWidth_ = 1;
    uint32_t bands_ = 1;
    std::vector<float> widths_;
    // Per band of x, what the sweep still carries of each side.
    std::vector<std::vector<uint32_t>> activeA_, activeB_;
    std::vector<uint32_t> cursors_;  // per band, where a look-up's scan starts
    // The still side's lists by band of the last look-up, with what each place of its run in
    // `cull_` spanned then.
    std::vector<std::vector<uint32_t>> stillLists_;
    std::vector<uint32_t> stillKeys_;
    uint32_t stillBegin_ = 0, stillBands_ = 0;
    bool stillValid_ = false;
    std::vector<PairKey> keys_, keysSpare_;
    // Sorted by (trigger id, other id). Its slots are those of the registry as it was at the
    // last settle: a compaction since leaves `remap_` (old slot -> new one, kGone for one that
    // left), and a slot whose registry entry is null left since.
    std::vector<Contact> contacts_;
    std::vector<uint32_t> remap_, remapScratch_;
    bool remapped_ = false;
    bool leftSinceSettle_ = false;
    std::vector<Contact> found_, merged_;
    std::vector<Notice> exits_, enters_;
};

}  // namespace engine
