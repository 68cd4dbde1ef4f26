/*
 * Maps Account to the table "account", keyed by the user code instead of a generated id. Linked
 * accounts are a link to child records, not a column.
 */
#include "data/storage/records/Account.h"

namespace ramparion::DiskData {

const TableDescriptor<Account>& Account::Descriptor() {
    static const TableDescriptor<Account> descriptor(
        "account", "Account", "user_code",
        {Column("UserCode", "user_code", &Account::UserCode),
         Column("Token", "token", &Account::Token)},
        {Link("LinkedAccounts", "linked_accounts", &Account::LinkedAccounts)});
    return descriptor;
}

}  // namespace ramparion::DiskData
