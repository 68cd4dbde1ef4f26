#pragma once
// What the framework reads of the application's common state; the game-data layer provides it.
namespace ramparion {

class IApplicationState {
  public:
    virtual ~IApplicationState() = default;
    virtual bool IsApplicationQuitting() const = 0;

    // The provider must outlive its registration: unregister with nullptr before it goes.
    static void SetProvider(const IApplicationState* provider) { provider_ = provider; }
    static const IApplicationState* Provider() { return provider_; }
    // False while no provider is set.
    static bool ApplicationQuitting() { return provider_ && provider_->IsApplicationQuitting(); }

  private:
    static inline const IApplicationState* provider_ = nullptr;
};

}  // namespace ramparion
