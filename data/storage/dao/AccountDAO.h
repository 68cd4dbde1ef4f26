#pragma once
// Writes of the server account: its code and token and the external logins linked to it.
#include <string>
#include <vector>

#include "data/storage/BaseDAO.h"
#include "data/storage/records/Account.h"
#include "state/records/AccLinked.h"

namespace ramparion::DiskData {

class AccountDAO : public BaseDAO<Account> {
  public:
    AccountDAO() = default;
    explicit AccountDAO(DbConfiguration config) : BaseDAO(std::move(config)) {}

    // Replaces the account and every linked login by this one account and its logins.
    void Insert(const std::string& code, const std::string& token,
                const std::vector<GameData::AccLinked>& accLinkeds);
    // Appends the logins to the only account.
    void SetLinkedAcc(const std::vector<GameData::AccLinked>& accLinkeds);
    void SaveToken(const std::string& token);
};

}  // namespace ramparion::DiskData
