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

    // Colliders touching the sphere, in registration order, at most `maxCount`; volumes are read
    // where their transforms stand now.
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius,
                                         uint32_t layerMask = kAllLayers,
                                         bool includeTriggers = true,
                                         size_t maxCount = kNoLimit) const;

    // Broadphase cell edge in world units; 0 picks one from the colliders' sizes each pass.
    void SetCellSize(float size) { cellSize_ = size < 0 ? 0 : size; }
    float lastCellSize() const { return cellUsed_; }

    // Runs in the physics phase; public for tools and benchmarks.
    void ContactPass();

    size_t colliderCount() const;
    // Pairs touching at the last pass.
    size_t contactCount() const { return contacts_.size(); }
    bool AreTouching(const Collider& a, const Collider& b) const;

    // Called by Collider when it is enabled or disabled.
    void Register(Collider& c);
    void Unregister(Collider& c);

  private:
    struct Body {
        Collider* collider;
        GameObject* object;
        const Transform* root;  // pairs under different roots skip the hierarchy walk
        ColliderShape shape;
        int64_t id;
        int layer;
        bool trigger;
    };
    // What the pair loop reads, packed so the grid walk stays in cache.
    struct Cull {
        Vector3 min, max;
        int32_t x0, x1, z0, z1;  // cell range
        uint32_t layerBit;
        uint32_t meets;  // layer matrix row
        bool trigger;
    };
    struct PairKey {
        uint64_t key;  // trigger's rank by id x body count + other's rank
        uint32_t trigger, other;
    };
    struct Contact {
        int64_t triggerId;
        int64_t otherId;
        Collider* trigger;
        Collider* other;
        uint64_t triggerToken;
        uint64_t otherToken;
        bool operator<(const Contact& o) const {
            return triggerId != o.triggerId ? triggerId < o.triggerId : otherId < o.otherId;
        }
    };

    void Compact();
    void GatherBodies();
    void BuildGrid();
    void FindContacts(std::vector<Contact>& out);
    bool Accepts(uint32_t p, uint32_t q) const;
    void Deliver(const Contact& c, bool enter);
    static void Notify(Collider& self, Collider& other, bool enter);

    Application& app_;
    Application::HookId hook_ = 0;
    std::vector<Collider*> registry_;  // registration order; null where a collider left
    size_t liveCount_ = 0;
    uint64_t nextToken_ = 1;
    std::array<uint32_t, 32> layerMatrix_{};  // bit b of row a: layers a and b meet

    float cellSize_ = 0;
    float cellUsed_ = 1;
    float originX_ = 0, originZ_ = 0;
    int nx_ = 0, nz_ = 0;
    std::vector<Body> bodies_;
    std::vector<Cull> cull_;
    std::vector<PairKey> keys_, keysSpare_;
    std::vector<uint32_t> rank_;  // body index -> rank by instance id
    std::vector<uint32_t> fill_;
    std::vector<uint32_t> cellStart_;
    std::vector<uint32_t> cellItems_;
    std::vector<Contact> contacts_;  // sorted
    std::vector<Contact> scratch_;
};

}  // namespace engine
