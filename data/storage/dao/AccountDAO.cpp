/*
 * Writes the account and its linked logins, each method inside one Update call. Insert rebuilds
 * both tables, while SetLinkedAcc and SaveToken change the account that DaoRows::Only returns, so
 * they need one to be stored already.
 */
#include "data/storage/dao/AccountDAO.h"

#include "data/storage/dao/DaoRows.h"

namespace ramparion::DiskData {
namespace {

std::shared_ptr<AccountLinked> Linked(const GameData::AccLinked& from) {
    auto row = std::make_shared<AccountLinked>();
    row->Email = from.Email;
    row->ExternalUserId = from.ExternalUserId;
    row->Name = from.Name;
    row->Provider = static_cast<int32_t>(from.Provider);
    return row;
}

}  // namespace

void AccountDAO::Insert(const std::string& code, const std::string& token,
                        const std::vector<GameData::AccLinked>& accLinkeds) {
    Update([&] {
        // Linked logins have a table of their own, so it is emptied as well as the account's.
        DbInstance.RemoveAll<AccountLinked>();
        DbInstance.RemoveAll<Account>();
        auto account = std::make_shared<Account>();
        account->Token = token;
        account->UserCode = code;
        // The logins are attached before Add, which is called for the account alone.
        for (const auto& linked : accLinkeds) account->LinkedAccounts.push_back(Linked(linked));
        DbInstance.Add(account);
    });
}

void AccountDAO::SetLinkedAcc(const std::vector<GameData::AccLinked>& accLinkeds) {
    Update([&] {
        auto account = DaoRows::Only<Account>(DbInstance);
        for (const auto& linked : accLinkeds) account->LinkedAccounts.push_back(Linked(linked));
    });
}

void AccountDAO::SaveToken(const std::string& token) {
    Update([&] { DaoRows::Only<Account>(DbInstance)->Token = token; });
}

}  // namespace ramparion::DiskData
