#pragma once
// Multicast event: handlers run in subscription order, keyed by owner so they can be found again.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Subscription.h"

namespace engine {

using HandlerId = uint64_t;

namespace detail {
inline HandlerId NextHandlerId() {
    static std::atomic<HandlerId> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

// Not thread-safe: an event belongs to the main thread.
//
// The handler list is immutable and replaced on every change, so a raise walks the list as it was
// when the raise began: handlers added meanwhile wait for the next raise, handlers removed
// meanwhile still run this time. Raising therefore never allocates.
//
// A handler is identified by (owner, key), the way a delegate is identified by its target and
// method; an empty key is just another key, not a wildcard (RemoveAll takes every key).
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event& other) : state_(CopyState(other.state_)) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            auto list = other.state_ ? other.state_->list : nullptr;
            EnsureState().list = std::move(list);
        }
        return *this;
    }
    // A moved event takes its handlers and its subscriptions along.
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    HandlerId Add(Handler fn, const void* owner = nullptr, std::string key = {}) {
        HandlerId id = detail::NextHandlerId();
        auto next = std::make_shared<List>(Items());
        next->push_back(
            Entry{id, std::make_shared<const Handler>(std::move(fn)), owner, std::move(key)});
        EnsureState().list = std::move(next);
        return id;
    }

    bool Remove(HandlerId id) {
        return RemoveLast([id](const Entry& e) { return e.id == id; });
    }

    // Takes out the most recently added handler of this owner and key.
    bool Remove(const void* owner, std::string_view key = {}) {
        return RemoveLast(
            [owner, key](const Entry& e) { return e.owner == owner && e.key == key; });
    }

    void RemoveAll(const void* owner) {
        if (!state_ || !state_->list) return;
        auto next = std::make_shared<List>();
        for (const auto& e : *state_->list)
            if (e.owner != owner) next->push_back(e);
        if (next->size() != state_->list->size()) state_->list = std::move(next);
    }

    bool Contains(const void* owner, std::string_view key = {}) const {
        for (const auto& e : Items())
            if (e.owner == owner && e.key == key) return true;
        return false;
    }

    size_t Count() const { return Items().size(); }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        if (state_) state_->list.reset();
    }

    // A throwing handler stops the raise; the exception reaches the caller.
    void Invoke(Args... args) const {
        if (!state_ || !state_->list) return;
        std::shared_ptr<const List> snapshot = state_->list;
        for (const auto& e : *snapshot) (*e.fn)(args...);
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    // The handler stays until the returned handle is reset or destroyed.
    [[nodiscard]] Subscription Subscribe(Handler fn) {
        HandlerId id = Add(std::move(fn));
        return Subscription(std::weak_ptr<void>(state_), &Event::RemoveById, id);
    }

  private:
    struct Entry {
        HandlerId id;
        std::shared_ptr<const Handler> fn;
        const void* owner;
        std::string key;
    };
    using List = std::vector<Entry>;
    struct State {
        std::shared_ptr<const List> list;
    };

    static std::shared_ptr<State> CopyState(const std::shared_ptr<State>& from) {
        if (!from || !from->list) return nullptr;
        auto s = std::make_shared<State>();
        s->list = from->list;
        return s;
    }

    State& EnsureState() {
        if (!state_) state_ = std::make_shared<State>();
        return *state_;
    }

    const List& Items() const {
        static const List empty;
        return state_ && state_->list ? *state_->list : empty;
    }

    template <class Pred>
    static bool EraseLast(State& state, Pred pred) {
        if (!state.list) return false;
        const List& items = *state.list;
        for (size_t i = items.size(); i-- > 0;) {
            if (!pred(items[i])) continue;
            auto next = std::make_shared<List>();
            next->reserve(items.size() - 1);
            for (size_t j = 0; j < items.size(); ++j)
                if (j != i) next->push_back(items[j]);
            state.list = std::move(next);
            return true;
        }
        return false;
    }

    template <class Pred>
    bool RemoveLast(Pred pred) {
        return state_ && EraseLast(*state_, pred);
    }

    static void RemoveById(const std::shared_ptr<void>& target, uint64_t id) {
        EraseLast(*std::static_pointer_cast<State>(target),
                  [id](const Entry& e) { return e.id == id; });
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
