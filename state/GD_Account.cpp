/*
 * Mirrors the stored account row in public fields and offers the current token to the framework
 * through a small provider object. The provider reads the Token field on each call, so a load or a
 * token change shows up without registering again.
 */
#include "state/GD_Account.h"

#include "data/storage/dao/AccountDAO.h"

namespace ramparion {

GD_Account::GD_Account() {
    IAccountState::SetProvider(&tokenSource);
}

GD_Account::~GD_Account() {
    // Withdraws only its own source; a provider that someone else has set since then stays in
    // place.
    if (IAccountState::Provider() == &tokenSource) IAccountState::SetProvider(nullptr);
}

void GD_Account::LoadFromDb() {
    DiskData::AccountDAO dao;
    auto row = dao.GetFirstOrDefault();
    std::vector<GameData::AccLinked> linked;
    if (row) {
        for (const auto& login : row->LinkedAccounts) {
            // Null entries are skipped, and absent text fields become empty strings.
            if (!login) continue;
            GameData::AccLinked acc;
            acc.Email = login->Email.value_or(std::string());
            acc.ExternalUserId = login->ExternalUserId.value_or(std::string());
            acc.Name = login->Name.value_or(std::string());
            acc.Provider = static_cast<Define::ExternalLoginProvider>(login->Provider);
            linked.push_back(std::move(acc));
        }
    }
    Token = row ? row->Token.value_or(std::string()) : std::string();
    Code = row ? row->UserCode : std::string();
    LinkedAccounts = std::move(linked);
}

bool GD_Account::HaveData() const {
    DiskData::AccountDAO dao;
    // Asks the database, so a token set only in memory doesn't count.
    return dao.GetFirstOrDefault() != nullptr;
}

void GD_Account::SaveToDisk() {
    DiskData::AccountDAO dao;
    dao.Insert(Code, Token, LinkedAccounts);
}

void GD_Account::SetNSaveToDisk_Token(const std::string& token) {
    Token = token;
    DiskData::AccountDAO dao;
    dao.SaveToken(token);
}

std::optional<GameData::AccLinked> GD_Account::GetAccLinked(
    Define::ExternalLoginProvider provider) const {
    for (const auto& linked : LinkedAccounts)
        if (linked.Provider == provider) return linked;
    return std::nullopt;
}

}  // namespace ramparion
