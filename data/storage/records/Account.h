#pragma once
// The player's server account: user code, token and the linked sign-in providers.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/storage/DbObject.h"
#include "data/storage/TableDescriptor.h"
#include "data/storage/records/AccountLinked.h"

namespace ramparion::DiskData {

class Account : public DbObject {
  public:
    std::string UserCode;
    std::optional<std::string> Token;
    std::vector<std::shared_ptr<AccountLinked>> LinkedAccounts;

    static const TableDescriptor<Account>& Descriptor();
};

}  // namespace ramparion::DiskData
