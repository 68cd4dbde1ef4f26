#pragma once
// What the framework reads of the player's account; the game-data layer provides it.
#include <string>

namespace ramparion {

class IAccountState {
  public:
    virtual ~IAccountState() = default;
    // The server session token, empty while signed out.
    virtual std::string Token() const = 0;

    // The provider must outlive its registration: unregister with nullptr before it goes.
    static void SetProvider(const IAccountState* provider) { provider_ = provider; }
    static const IAccountState* Provider() { return provider_; }
    // Empty while no provider is set.
    static std::string CurrentToken() { return provider_ ? provider_->Token() : std::string(); }

  private:
    static inline const IAccountState* provider_ = nullptr;
};

}  // namespace ramparion
