#pragma once
// The frame loop. One Step() is one frame of 1/60 s, in this phase order:
//   1. input and application events (pointer, pause/resume/focus, quit request)
//   2. physics contact pass (trigger enter/exit)
//   3. Start of components not started yet, then Update in creation order
//   4. main-thread queue (worker results), then due routines, delays and task continuations
//   5. animators
//   6. LateUpdate, then tweens and UI layout
//   7. end-of-frame routines
//   8. deferred destroys (OnDisable, OnDestroy), then timed destroys that are due; scene loads
//   9. render, when a renderer exists
// Engine services (physics, animation, tweens, UI, rendering) plug into their phase by hook.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/WorkerPool.h"
#include "engine/core/World.h"

namespace engine {

enum class Phase {
    Input,
    Physics,
    Update,
    Routines,
    Animation,
    LateUpdate,
    EndOfFrame,
    Destroy,
    Render
};

struct ApplicationOptions {
    bool headless = true;
    uint64_t seed = 12345;
    size_t workerThreads = 2;
};

class Application {
  public:
    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application of this process; tests make one per case.
    static Application& Current();
    static bool HasCurrent();

    void Step();
    void StepFrames(int64_t frames);
    // Steps whole frames until `seconds` of unscaled time have passed.
    void StepSeconds(double seconds);

    const ApplicationOptions& options() const { return options_; }
    bool headless() const { return options_.headless; }
    Time& time() { return time_; }
    World& world() { return *world_; }
    Scheduler& scheduler() { return *scheduler_; }
    SceneManager& scenes() { return *scenes_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    WorkerPool& workers() { return *workers_; }

    using HookId = uint64_t;
    HookId AddPhaseHook(Phase phase, std::function<void()> fn);
    void RemovePhaseHook(HookId id);

    // An engine service, made on first use with (Application&) and kept for the run.
    template <class S>
    S& Service() {
        // Asked for many times a frame (the screen size for every point a camera converts):
        // the last answer per type holds while this application's list is the one it came from.
        thread_local struct {
            uint64_t version = 0;
            S* service = nullptr;
        } last;
        if (last.version == servicesVersion_) return *last.service;
        S* found = nullptr;
        for (auto& [type, holder] : services_)
            if (type == std::type_index(typeid(S))) {
                found = &static_cast<Holder<S>*>(holder.get())->value;
                break;
            }
        if (!found) {
            auto h = std::make_unique<Holder<S>>(*this);
            found = &h->value;
            services_.emplace_back(std::type_index(typeid(S)), std::move(h));
            ServicesChanged();
        }
        last = {servicesVersion_, found};
        return *found;
    }
    template <class S>
    S* FindService() {
        for (auto& [type, holder] : services_)
            if (type == std::type_index(typeid(S)))
                return &static_cast<Holder<S>*>(holder.get())->value;
        return nullptr;
    }

    // Platform events, delivered to components in the input phase of the next frame.
    void PostPause(bool paused);
    void PostFocus(bool focused);
    void RequestQuit();
    bool quitRequested() const { return quitRequested_; }
    bool paused() const { return paused_; }

    // Runs `fn` on a worker thread; the task ends on the main thread in a later frame.
    template <class T>
    Task<T> RunOnWorker(std::function<T()> fn) {
        TaskCompletionSource<T> tcs;
        MainThreadQueue* queue = &mainThread_;
        workers_->Submit([fn = std::move(fn), tcs, queue]() mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    fn();
                    queue->Post([tcs]() mutable { tcs.SetResult(); });
                } else {
                    T v = fn();
                    queue->Post([tcs, v = std::move(v)]() mutable { tcs.SetResult(std::move(v)); });
                }
            } catch (...) {
                auto e = std::current_exception();
                queue->Post([tcs, e]() mutable { tcs.SetException(e); });
            }
        });
        return tcs.GetTask();
    }

  private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class S>
    struct Holder : HolderBase {
        explicit Holder(Application& app) : value(app) {}
        S value;
    };
    struct Hook {
        HookId id;
        Phase phase;
        std::function<void()> fn;
    };
    void RunHooks(Phase phase);
    void DeliverPlatformEvents();

    ApplicationOptions options_;
    Application* previous_ = nullptr;
    Time time_;
    MainThreadQueue mainThread_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<WorkerPool> workers_;
    std::vector<std::pair<std::type_index, std::unique_ptr<HolderBase>>> services_;
    // Taken from one count for every application, so no two lists ever share a version.
    void ServicesChanged() { servicesVersion_ = ++lastServicesVersion_; }
    static inline std::atomic<uint64_t> lastServicesVersion_ = 0;
    uint64_t servicesVersion_ = ++lastServicesVersion_;
    std::vector<Hook> hooks_;
    HookId nextHook_ = 1;
    bool hooksRemoved_ = false;
    struct PlatformEvent {
        enum Kind { Pause, Focus, Quit } kind;
        bool value;
    };
    std::mutex eventsMutex_;
    std::vector<PlatformEvent> events_;
    bool quitRequested_ = false;
    bool paused_ = false;
};

}  // namespace engine
