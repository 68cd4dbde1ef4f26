/*
 * Builds the engine's core objects, runs them one frame at a time and tears them down in a set
 * order. Other code joins the loop through phase hooks, which run in the order they were added, or
 * through platform events, which are queued under a mutex and delivered together in a frame's
 * input phase. A pointer shared by the whole process names the application in use; construction
 * and Step() set it to this object and later put the former one back.
 */
#include "engine/core/Application.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Random.h"

namespace engine {

namespace {
Application* current = nullptr;
}

Application::Application(ApplicationOptions options) : options_(options), previous_(current) {
    // Order matters: the world takes the scheduler, and the scene manager takes the world.
    scheduler_ = std::make_unique<Scheduler>(time_);
    world_ = std::make_unique<World>(*scheduler_, time_);
    scenes_ = std::make_unique<SceneManager>(*world_);
    workers_ = std::make_unique<WorkerPool>(options_.workerThreads);
    Random::Default().SetSeed(options_.seed);
    current = this;
}

Application::~Application() {
    // Objects are destroyed while services still exist and `current` is still set, since handlers
    // such as AudioSource::OnDestroy look up a service through Current().
    workers_->WaitIdle();
    world_->DestroyAll();
    // Services go in reverse order of creation: later ones may use earlier ones.
    while (!services_.empty()) {
        services_.pop_back();
        // A new version after each removal keeps Service() from returning its remembered pointer
        // to a service just destroyed.
        ServicesChanged();
    }
    DestroyPendingTaskFrames();
    workers_.reset();
    scenes_.reset();
    world_.reset();
    scheduler_.reset();
    current = previous_;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("No engine::Application is running");
    return *current;
}

bool Application::HasCurrent() {
    return current != nullptr;
}

Application::HookId Application::AddPhaseHook(Phase phase, std::function<void()> fn) {
    HookId id = nextHook_++;
    hooks_.push_back({id, phase, std::move(fn)});
    return id;
}

void Application::RemovePhaseHook(HookId id) {
    for (auto& h : hooks_)
        if (h.id == id) {
            h.fn = nullptr;  // removed lazily: hooks may remove themselves
            hooksRemoved_ = true;
        }
}

void Application::RunHooks(Phase phase) {
    // The count is taken up front, so a hook added during this pass first runs the next time the
    // phase comes round.
    size_t n = hooks_.size();
    for (size_t i = 0; i < n; ++i)
        if (hooks_[i].phase == phase && hooks_[i].fn) hooks_[i].fn();
}

void Application::PostPause(bool paused) {
    std::lock_guard lock(eventsMutex_);
    events_.push_back({PlatformEvent::Pause, paused});
}

void Application::PostFocus(bool focused) {
    std::lock_guard lock(eventsMutex_);
    events_.push_back({PlatformEvent::Focus, focused});
}

void Application::RequestQuit() {
    std::lock_guard lock(eventsMutex_);
    events_.push_back({PlatformEvent::Quit, true});
}

void Application::DeliverPlatformEvents() {
    std::vector<PlatformEvent> batch;
    {
        // The lock covers only the swap. Handlers run without it and may post events themselves,
        // which would deadlock on this mutex otherwise; those events wait for the next frame.
        std::lock_guard lock(eventsMutex_);
        batch.swap(events_);
    }
    for (auto& e : batch) {
        switch (e.kind) {
            case PlatformEvent::Pause:
                paused_ = e.value;
                world_->DispatchApplicationPause(e.value);
                break;
            case PlatformEvent::Focus:
                world_->DispatchApplicationFocus(e.value);
                break;
            case PlatformEvent::Quit:
                // Repeated quit requests reach the world once.
                if (!quitRequested_) {
                    quitRequested_ = true;
                    world_->DispatchApplicationQuit();
                }
                break;
        }
    }
}

void Application::Step() {
    // Saved so that stepping one application while another is current leaves the other in place
    // afterwards.
    Application* saved = current;
    current = this;
    time_.BeginFrame(Time::kFixedFrame);

    RunHooks(Phase::Input);
    DeliverPlatformEvents();
    RunHooks(Phase::Physics);
    world_->StartAndUpdate();
    RunHooks(Phase::Update);
    // Drained before routines resume, so a worker result posted by now is seen by routines due in
    // this same frame.
    mainThread_.Drain();
    scheduler_->ResumeDue();
    RunHooks(Phase::Routines);
    RunHooks(Phase::Animation);
    world_->LateUpdate();
    RunHooks(Phase::LateUpdate);
    scheduler_->ResumeEndOfFrame();
    // The audio mix hangs on this phase, ahead of the deferred destroys, so it still sees sources
    // that are about to go.
    RunHooks(Phase::EndOfFrame);
    world_->ProcessDestroys();
    RunHooks(Phase::Destroy);
    scenes_->ProcessPendingLoad();
    RunHooks(Phase::Render);

    if (hooksRemoved_) {
        // Emptied hooks are erased only after the last phase, because RunHooks walks the list by
        // index and erasing would shift its entries.
        std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
        hooksRemoved_ = false;
    }
    current = saved;
}

void Application::StepFrames(int64_t frames) {
    for (int64_t i = 0; i < frames; ++i) Step();
}

void Application::StepSeconds(double seconds) {
    // Rounds to the nearest whole frame: 0.5 s is 30 steps, 0.01 s is 1 and 0.008 s is none.
    StepFrames(static_cast<int64_t>(std::llround(seconds / Time::kFixedFrame)));
}

}  // namespace engine
