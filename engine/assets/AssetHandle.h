#pragma once
// Handle to a load (or an instantiation) by address: its status, its result once done, a task,
// a completion callback, WaitForCompletion, and Release. Copies share the one operation; it is
// released once, by its owner.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/assets/AssetOperation.h"
#include "engine/core/Task.h"

namespace engine {

template <class T>
class AssetHandle {
  public:
    // An instantiation gives the built object, any other load a shared asset.
    using Result =
        std::conditional_t<std::is_same_v<T, GameObject>, GameObject*, std::shared_ptr<T>>;

    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetOperation> op) : op_(std::move(op)) {}

    // Made by a load and not released yet.
    bool IsValid() const { return op_ && !op_->released; }
    bool IsDone() const { return op_ && op_->done(); }
    AssetStatus Status() const { return op_ ? op_->status : AssetStatus::None; }
    const std::string& address() const {
        static const std::string none;
        return op_ ? op_->address : none;
    }
    std::exception_ptr OperationException() const { return op_ ? op_->error : nullptr; }

    // Null until the load succeeded (and for an instance destroyed since).
    Result Get() const {
        if (!op_ || op_->status != AssetStatus::Succeeded) return Result{};
        if constexpr (std::is_same_v<T, GameObject>)
            return op_->instance.get();
        else
            return std::static_pointer_cast<T>(op_->asset);
    }

    // Ends the load now (with those requested before it, in order); rethrows its fault.
    Result WaitForCompletion() const;

    // Runs when the load ends (now, when it has), on the main thread.
    void Completed(std::function<void(const AssetHandle&)> fn) const {
        if (!op_) throw std::logic_error("Asset handle is empty");
        AssetHandle self = *this;
        if (op_->done()) {
            fn(self);
            return;
        }
        op_->completed.push_back([self, fn = std::move(fn)] { fn(self); });
    }

    // Ends with the result, or faulted with the load's error.
    Task<Result> AsTask() const {
        if (!op_)
            return Task<Result>::FromException(
                std::make_exception_ptr(std::logic_error("Asset handle is empty")));
        if (op_->done()) return Finished();
        TaskCompletionSource<Result> tcs;
        AssetHandle self = *this;
        op_->completed.push_back([self, tcs]() mutable {
            if (self.op_->status == AssetStatus::Succeeded)
                tcs.SetResult(self.Get());
            else
                tcs.SetException(self.op_->error);
        });
        return tcs.GetTask();
    }

    // Inside a Task coroutine: `auto sprite = co_await handle;`
    Task<Result> operator co_await() const { return AsTask(); }

    // Gives back this load's reference (destroys the object for an instantiation). A second
    // release logs an error and changes nothing.
    void Release() const;
    // Released automatically once `owner` is destroyed.
    void ReleaseWith(Object* owner) const;

    const std::shared_ptr<AssetOperation>& operation() const { return op_; }

  private:
    Task<Result> Finished() const {
        if (op_->status == AssetStatus::Succeeded) return Task<Result>::FromResult(Get());
        return Task<Result>::FromException(op_->error);
    }

    std::shared_ptr<AssetOperation> op_;
};

}  // namespace engine
