#pragma once
// Base of process-wide plain services: the first Instance() makes the one T, under T's own lock.
#include <atomic>
#include <mutex>

#include "framework/SingletonRegistry.h"

namespace ramparion {

// Use as `class PopupManager : public Singleton<PopupManager>`. T needs a parameterless
// constructor reachable from Singleton<T> (public, or private with `friend Singleton<T>`).
template <class T>
class Singleton {
  public:
    // Safe from any thread: at most one T is ever made. A throwing constructor leaves no
    // instance, so the next call tries again.
    static T& Instance() {
        if (T* made = _instance.load(std::memory_order_acquire)) return *made;
        std::lock_guard lock(syncLock);
        T* made = _instance.load(std::memory_order_relaxed);
        if (!made) {
            made = new T();
            _instance.store(made, std::memory_order_release);
            SingletonRegistry::Add(&Singleton::ResetForTest);
        }
        return *made;
    }

    static bool HasInstance() { return _instance.load(std::memory_order_acquire) != nullptr; }

    // Test-only: destroys the instance; the next Instance() makes a fresh one.
    static void ResetForTest() {
        T* made = nullptr;
        {
            std::lock_guard lock(syncLock);
            made = _instance.exchange(nullptr, std::memory_order_acq_rel);
        }
        delete made;
    }

  protected:
    Singleton() = default;
    ~Singleton() = default;

  private:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static inline std::atomic<T*> _instance{nullptr};
    // One lock per singleton class, so making one may read another without deadlock.
    static inline std::mutex syncLock;
};

}  // namespace ramparion
