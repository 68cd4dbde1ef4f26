/*
 * Maps one linked sign-in to its table under a generated id, so the provider is an ordinary
 * column. Name, Email and ExternalUserId are optional members and may hold no value.
 */
#include "data/storage/records/AccountLinked.h"

namespace ramparion::DiskData {

const TableDescriptor<AccountLinked>& AccountLinked::Descriptor() {
    static const TableDescriptor<AccountLinked> descriptor(
        "account_linked", "AccountLinked", "_id",
        {Column("Id", "_id", &AccountLinked::Id),
         Column("Provider", "provider", &AccountLinked::Provider),
         Column("Name", "name", &AccountLinked::Name),
         Column("Email", "email", &AccountLinked::Email),
         Column("ExternalUserId", "external_user_id", &AccountLinked::ExternalUserId)});
    return descriptor;
}

}  // namespace ramparion::DiskData
