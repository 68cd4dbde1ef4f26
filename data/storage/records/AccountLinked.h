#pragma once
// One external sign-in linked to the account (provider is a Define::ExternalLoginProvider value).
#include <cstdint>
#include <optional>
#include <string>

#include "data/storage/DbObject.h"
#include "data/storage/ObjectId.h"
#include "data/storage/TableDescriptor.h"

namespace ramparion::DiskData {

class AccountLinked : public DbObject {
  public:
    std::string Id = ObjectId::Generate();
    int32_t Provider = 0;
    std::optional<std::string> Name;
    std::optional<std::string> Email;
    std::optional<std::string> ExternalUserId;

    static const TableDescriptor<AccountLinked>& Descriptor();
};

}  // namespace ramparion::DiskData
