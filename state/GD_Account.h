#pragma once
// What the game knows of the player's server account: access token, user code and the external
// logins linked to it. The framework reads the token through IAccountState.
#include <optional>
#include <string>
#include <vector>

#include "data/config/Define/ExternalLoginProvider.h"
#include "framework/IAccountState.h"
#include "state/BaseGD_LocalData.h"
#include "state/records/AccLinked.h"

namespace ramparion {

class GD_Account : public BaseGD_LocalData<GD_Account> {
    friend Singleton<GD_Account>;

  public:
    ~GD_Account() override;

    std::string Token;
    std::string Code;
    std::vector<GameData::AccLinked> LinkedAccounts;

    // Without a stored account everything is cleared, so a signed-out file leaves no old token.
    void LoadFromDb() override;
    bool HaveData() const;
    // Replaces the stored account by Code, Token and LinkedAccounts.
    void SaveToDisk();
    // Sets the token and saves the token alone; needs a stored account.
    void SetNSaveToDisk_Token(const std::string& token);
    std::optional<GameData::AccLinked> GetAccLinked(Define::ExternalLoginProvider provider) const;

  private:
    GD_Account();

    class TokenSource : public IAccountState {
      public:
        explicit TokenSource(const GD_Account& account) : account_(account) {}
        std::string Token() const override { return account_.Token; }

      private:
        const GD_Account& account_;
    };
    TokenSource tokenSource{*this};
};

}  // namespace ramparion
