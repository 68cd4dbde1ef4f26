#pragma once
// RAII handle to one event handler: the handler goes away with the handle, whatever the event type.
#include <cstdint>
#include <memory>
#include <utility>

namespace engine {

class Subscription {
  public:
    using RemoveFn = void (*)(const std::shared_ptr<void>& target, uint64_t id);

    Subscription() = default;
    Subscription(std::weak_ptr<void> target, RemoveFn remove, uint64_t id)
        : target_(std::move(target)), remove_(remove), id_(id) {}
    ~Subscription() { Reset(); }

    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : target_(std::move(other.target_)),
          remove_(std::exchange(other.remove_, nullptr)),
          id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            target_ = std::move(other.target_);
            remove_ = std::exchange(other.remove_, nullptr);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }

    // Removes the handler now; harmless when the event is already gone.
    void Reset() {
        if (remove_ != nullptr) {
            if (auto target = target_.lock()) remove_(target, id_);
        }
        target_.reset();
        remove_ = nullptr;
        id_ = 0;
    }

    // Forgets the handler without removing it (it then lives as long as the event).
    void Release() {
        target_.reset();
        remove_ = nullptr;
        id_ = 0;
    }

    // True while the event is alive and this handle still owns a handler in it.
    bool Active() const { return remove_ != nullptr && !target_.expired(); }
    uint64_t Id() const { return id_; }

  private:
    std::weak_ptr<void> target_;
    RemoveFn remove_ = nullptr;
    uint64_t id_ = 0;
};

}  // namespace engine
