/*
 * Drives objects and components from creation through activation and frame updates to destruction.
 * Activation runs Awake and OnEnable and queues components for Start, which StartAndUpdate calls
 * before the updates. Destroy marks and queues; ProcessDestroys later runs the callbacks, and
 * RunDestroy moves ownership to graveyard_. Compact then purges the raw component lists before
 * releasing that memory, so pointers held during a frame stay valid until it runs.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// A throwing behaviour is logged and the frame goes on, as the editor does.
template <class F>
void Guarded(const char* what, Component* c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("{} of {} failed: {}", what, c->gameObject() ? c->gameObject()->name() : "?",
                   e.what());
    }
}

// Components live apart on the heap: the frame loop asks for the ones a few places ahead while
// it runs the current one, so their flags are at hand when it gets there.
constexpr size_t kPrefetchAhead = 6;
// An index past the end is ignored, so callers need no check near the end of the list.
void Prefetch(const std::vector<Component*>& list, size_t i) {
    if (i < list.size()) {
        const auto* p = reinterpret_cast<const char*>(list[i]);
        __builtin_prefetch(p);
        __builtin_prefetch(p + 64);
    }
}

// Parents come before their children and siblings keep their order; name lookup and teardown both
// follow this sequence.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform().children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

World::~World() = default;

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    std::shared_ptr<GameObject> go(new GameObject(*this, std::move(name)));
    GameObject* raw = go.get();
    objects_.emplace(raw, std::move(go));
    // Every object starts as a root, which gives SetParent a list entry to move.
    roots_.push_back(&raw->transform());
    // Passing false keeps the local pose as it is instead of preserving the world pose.
    if (parent) raw->transform().SetParent(&parent->transform(), false);
    return raw;
}

void World::RegisterComponent(Component* c, bool updates, bool lateUpdates) {
    // Numbers only rise, so all three lists stay sorted by creation. Timed destroys draw from the
    // same counter, which can leave gaps.
    c->creationSeq_ = nextSeq_++;
    components_.push_back(c);
    if (updates) updaters_.push_back(c);
    if (lateUpdates) lateUpdaters_.push_back(c);
}

// Binary search over the sorted list: with numbers 1, 2 and 5, asking after 2 returns just the
// last. The span points into components_, so registering a component or compacting can invalidate
// it.
std::span<Component* const> World::ComponentsCreatedAfter(uint64_t seq) const {
    auto from =
        std::upper_bound(components_.begin(), components_.end(), seq,
                         [](uint64_t s, const Component* c) { return s < c->creationSeq_; });
    return {components_.data() + (from - components_.begin()),
            static_cast<size_t>(components_.end() - from)};
}

// Callers must read wasActive before making their change; when the effective state is the same,
// nothing runs.
void World::OnHierarchyActiveChanged(GameObject* go, bool wasActive) {
    bool now = go->activeInHierarchy();
    if (now && !wasActive)
        Activate(go);
    else if (!now && wasActive)
        Deactivate(go);
}

void World::OnComponentEnabledChanged(Component* c) {
    GameObject* go = c->gameObject();
    // A component that has not awoken is left to Activate, which runs Awake before OnEnable.
    if (!go || !go->activeInHierarchy() || !c->awoken_ || c->IsDestroyed()) return;
    // enabled_ is the wish and enabledCalled_ what was last announced; comparing them keeps
    // OnEnable and OnDisable in pairs.
    if (c->enabled_ && !c->enabledCalled_)
        EnableComponent(c);
    else if (!c->enabled_ && c->enabledCalled_)
        DisableComponent(c);
}

void World::Activate(GameObject* go) {
    // A copy, since callbacks may add or remove components; the shared pointers keep each one
    // alive through the loop.
    std::vector<std::shared_ptr<Component>> comps = go->components_;
    for (auto& c : comps) {
        // An earlier callback may have switched the object off, in which case the remaining
        // components and the children are skipped.
        if (!go->activeInHierarchy()) return;
        if (c->IsDestroyPending()) continue;
        if (!c->awoken_) {
            // Set before the call, so an Awake that throws or re-enters is not run again.
            c->awoken_ = true;
            Guarded("Awake", c.get(), [&] { c->Awake(); });
        }
        // Checked afresh after Awake, which may have disabled the component, deactivated the
        // object, or already caused OnEnable.
        if (c->enabled_ && !c->enabledCalled_ && go->activeInHierarchy()) EnableComponent(c.get());
    }
    std::vector<Transform*> kids = go->transform().children();
    // A child switched off by itself stays inactive, along with everything below it.
    for (Transform* k : kids)
        if (k->gameObject()->activeSelf()) Activate(k->gameObject());
}

void World::Deactivate(GameObject* go) {
    std::vector<std::shared_ptr<Component>> comps = go->components_;
    for (auto& c : comps) {
        // enabled_ is left alone, so the next activation calls OnEnable again.
        if (c->enabledCalled_) DisableComponent(c.get());
        // Scheduled work stops for disabled components too. Disabling a single component does not
        // stop its work; deactivating the object does.
        scheduler_.StopAllOf(c.get());
    }
    std::vector<Transform*> kids = go->transform().children();
    for (Transform* k : kids)
        if (k->gameObject()->activeSelf()) Deactivate(k->gameObject());
}

void World::EnableComponent(Component* c) {
    c->enabledCalled_ = true;
    Guarded("OnEnable", c, [&] { c->OnEnable(); });
    // Toggling off and on before the first Start queues the component twice; StartAndUpdate drops
    // the repeat.
    if (!c->started_) toStart_.push_back(c);
}

void World::DisableComponent(Component* c) {
    c->enabledCalled_ = false;
    Guarded("OnDisable", c, [&] { c->OnDisable(); });
}

void World::StartAndUpdate() {
    if (!toStart_.empty()) {
        std::vector<Component*> pending;
        // Swapped out so that components enabled during a Start wait in toStart_ for the next call
        // instead of changing the list being walked.
        pending.swap(toStart_);
        std::sort(pending.begin(), pending.end(),
                  [](Component* a, Component* b) { return a->creationSeq_ < b->creationSeq_; });
        // Sorting has put repeats next to each other, which unique needs.
        pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
        for (Component* c : pending) {
            // One disabled since it was queued is dropped here; enabling it later queues it again.
            if (c->IsDestroyed() || c->started_ || !c->enabledCalled_) continue;
            c->started_ = true;
            Guarded("Start", c, [&] { c->Start(); });
        }
    }
    // Components made during this loop get their first Update next frame.
    size_t n = updaters_.size();
    // Indexed because an Update may add components and reallocate the vector. Compact must not run
    // inside this loop, as it shortens the list that n was measured on.
    for (size_t i = 0; i < n; ++i) {
        Prefetch(updaters_, i + kPrefetchAhead);
        Component* c = updaters_[i];
        if (c->started_ && c->enabledCalled_ && !c->IsDestroyed())
            Guarded("Update", c, [&] { c->Update(); });
    }
}

void World::LateUpdate() {
    size_t n = lateUpdaters_.size();
    for (size_t i = 0; i < n; ++i) {
        Prefetch(lateUpdaters_, i + kPrefetchAhead);
        Component* c = lateUpdaters_[i];
        // A component created during this frame's Update has not started, so it is passed over
        // here as well.
        if (c->started_ && c->enabledCalled_ && !c->IsDestroyed())
            Guarded("LateUpdate", c, [&] { c->LateUpdate(); });
    }
}

template <class F>
void World::ForEachActiveComponent(F&& f) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // started_ is not checked, so these callbacks can reach a component before its Start.
        if (c->enabledCalled_ && !c->IsDestroyed())
            Guarded("Application callback", c, [&] { f(c); });
    }
}

void World::DispatchApplicationPause(bool paused) {
    ForEachActiveComponent([&](Component* c) { c->OnApplicationPause(paused); });
}
void World::DispatchApplicationFocus(bool focused) {
    ForEachActiveComponent([&](Component* c) { c->OnApplicationFocus(focused); });
}
void World::DispatchApplicationQuit() {
    ForEachActiveComponent([&](Component* c) { c->OnApplicationQuit(); });
}

void World::Destroy(Object* obj, double delay) {
    // Repeated requests for a marked object do nothing. A delayed request does not mark it, so an
    // earlier destroy can still overtake the timer.
    if (!obj || obj->IsDestroyPending()) return;
    if (delay > 0) {
        // The weak pointer lets the object die before its time; the sequence number settles the
        // order of equal due times.
        timedDestroys_.push_back({time_.time() + delay, nextSeq_++, obj->weak_from_this()});
        return;
    }
    obj->destroyPending_ = true;
    // Lookups skip a component marked for destruction: caches of its object's list must know.
    if (auto* c = dynamic_cast<Component*>(obj); c && c->gameObject())
        c->gameObject()->ComponentsChanged();
    destroyQueue_.push_back(obj->weak_from_this());
}

// Runs the callbacks at once, even for an object already queued, whose queue entry is later
// skipped. The memory still stays until Compact.
void World::DestroyImmediate(Object* obj) {
    if (!obj || obj->IsDestroyed()) return;
    obj->destroyPending_ = true;
    if (auto* go = dynamic_cast<GameObject*>(obj))
        RunDestroy(go);
    else if (auto* c = dynamic_cast<Component*>(obj))
        RunDestroy(c);
}

void World::RunDestroy(Component* c) {
    if (c->IsDestroyed()) return;
    c->destroyPending_ = true;
    if (c->enabledCalled_) DisableComponent(c);
    // A component that never awoke gets no OnDestroy.
    if (c->awoken_) Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
    c->destroyed_ = true;
    ++destroyedCount_;
    scheduler_.StopAllOf(c);
    GameObject* go = c->gameObject();
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // Ownership goes to the graveyard before the erase, which could otherwise free the
        // component while callers still use it.
        graveyard_.push_back(*it);
        list.erase(it);
        go->ComponentsChanged();
    }
}

void World::RunDestroy(GameObject* go) {
    if (go->IsDestroyed()) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree);
    // Holds the whole subtree, so nothing a callback does can free an object still being walked.
    std::vector<std::shared_ptr<Object>> keepAlive;
    for (GameObject* g : subtree) {
        keepAlive.push_back(g->shared_from_this());
        // Marked before any callback, which turns a Destroy on these objects from inside one into
        // a no-op.
        g->destroyPending_ = true;
    }
    // Every OnDisable in the subtree comes before the first OnDestroy, so components can still
    // reach each other while shutting down.
    for (GameObject* g : subtree) {
        auto comps = g->components_;
        for (auto& c : comps)
            if (c->enabledCalled_ && !c->IsDestroyed()) DisableComponent(c.get());
    }
    for (GameObject* g : subtree) {
        auto comps = g->components_;
        for (auto& c : comps) {
            if (c->IsDestroyed()) continue;
            if (c->awoken_) Guarded("OnDestroy", c.get(), [&] { c->OnDestroy(); });
            c->destroyed_ = true;
            ++destroyedCount_;
            c->destroyPending_ = true;
            scheduler_.StopAllOf(c.get());
        }
    }
    // Only the top is unlinked; its descendants keep their links and go to the graveyard with it.
    go->transform().Detach();
    for (GameObject* g : subtree) {
        g->destroyed_ = true;
        ++destroyedCount_;
        auto it = objects_.find(g);
        if (it != objects_.end()) {
            graveyard_.push_back(it->second);
            objects_.erase(it);
        }
    }
}

void World::ProcessDestroys() {
    auto drain = [&] {
        // Loops because an OnDestroy may queue further objects; swapping the batch out keeps those
        // additions from disturbing the walk.
        while (!destroyQueue_.empty()) {
            std::vector<std::weak_ptr<Object>> batch;
            batch.swap(destroyQueue_);
            for (auto& w : batch) {
                auto obj = w.lock();
                if (!obj || obj->IsDestroyed()) continue;
                if (auto* go = dynamic_cast<GameObject*>(obj.get()))
                    RunDestroy(go);
                else if (auto* c = dynamic_cast<Component*>(obj.get()))
                    RunDestroy(c);
            }
        }
    };
    drain();
    if (!timedDestroys_.empty()) {
        std::vector<Timed> due, keep;
        // The small tolerance absorbs floating-point error in the sum: at time 2.0, a due time of
        // 2.00000005 already counts.
        for (auto& t : timedDestroys_) (t.due <= time_.time() + 1e-7 ? due : keep).push_back(t);
        // Put back before any callback runs, so timers that callbacks add are not overwritten.
        timedDestroys_.swap(keep);
        std::stable_sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        // This only marks and queues in due order; the second drain does the destroying.
        for (auto& t : due)
            if (auto obj = t.obj.lock()) Destroy(obj.get(), 0);
        drain();
    }
    Compact();
}

void World::Compact() {
    // Both forms of RunDestroy put what they remove in the graveyard, so an empty one means there
    // is nothing to purge.
    if (graveyard_.empty()) return;
    auto dead = [](Component* c) { return c->IsDestroyed(); };
    // remove_if keeps the survivors in creation order, which the binary search in
    // ComponentsCreatedAfter depends on.
    for (auto* list : {&components_, &updaters_, &lateUpdaters_})
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    toStart_.erase(std::remove_if(toStart_.begin(), toStart_.end(), dead), toStart_.end());
    // Freed only now: callers up the stack may still hold raw pointers during the frame.
    std::vector<std::shared_ptr<Object>> dying;
    // Emptied through a local, so anything a destructor adds to graveyard_ waits for the next
    // call.
    dying.swap(graveyard_);
    dying.clear();
}

void World::DestroySceneObjects() {
    // A copy, because destroying a root erases it from roots_. Roots created by callbacks are not
    // in the copy and survive this call.
    std::vector<Transform*> roots = roots_;
    for (Transform* r : roots)
        if (!r->gameObject()->keptAcrossLoads()) RunDestroy(r->gameObject());
    Compact();
}

// Unlike a scene change, this also takes the objects kept across loads.
void World::DestroyAll() {
    std::vector<Transform*> roots = roots_;
    for (Transform* r : roots) RunDestroy(r->gameObject());
    Compact();
}

GameObject* World::FindByName(std::string_view name, bool includeInactive) const {
    // Gathers the whole scene on each call, so the cost grows with the number of objects, not with
    // how early the match is.
    std::vector<GameObject*> order;
    for (Transform* r : roots_) CollectSubtree(r->gameObject(), order);
    for (GameObject* g : order)
        if (g->name() == name && (includeInactive || g->activeInHierarchy())) return g;
    return nullptr;
}

GameObject* World::FindByPath(std::string_view path, bool includeInactive) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    // A single name matches at any depth, even after a leading slash: "/B" finds a nested B, while
    // "/A/B" needs a root named A.
    if (slash == std::string_view::npos) return FindByName(path, includeInactive);
    std::string_view rootName = path.substr(0, slash), rest = path.substr(slash + 1);
    for (Transform* r : roots_) {
        if (r->gameObject()->name() != rootName) continue;
        // Roots sharing the name are tried in turn, so an inactive match under one does not hide
        // an active match under the next.
        if (Transform* t = r->Find(rest)) {
            GameObject* g = t->gameObject();
            if (includeInactive || g->activeInHierarchy()) return g;
        }
    }
    return nullptr;
}

}  // namespace engine
