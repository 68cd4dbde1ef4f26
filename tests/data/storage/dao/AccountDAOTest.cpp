/*
 * Exercises the stored account and its linked logins through AccountDAO, then reads the link table
 * directly to see what the writes left behind. Insert replaces account and links together,
 * SetLinkedAcc adds to the links present, and SaveToken changes the token alone. The last two need
 * an account inserted first.
 */
#include "data/storage/dao/AccountDAO.h"

#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "data/storage/dao/RowNotFoundError.h"

namespace ramparion::DiskData {
namespace {

using AccountDAOTest = test::StorageFixture;
using Provider = Define::ExternalLoginProvider;

// Derives the e-mail and external id from the name, so a test can tell from one short name whether
// the fields of a link stayed together.
GameData::AccLinked Login(Provider provider, std::string name) {
    GameData::AccLinked linked;
    linked.Provider = provider;
    linked.Name = name;
    linked.Email = name + "@mail.test";
    linked.ExternalUserId = "ext-" + name;
    return linked;
}

TEST_F(AccountDAOTest, InsertReplacesTheAccountAndItsLogins) {
    AccountDAO dao(files.Config());
    dao.Insert("OLD", "t0", {Login(Provider::google, "ann"), Login(Provider::apple, "bob")});
    dao.Insert("CODE1", "t1", {Login(Provider::facebook, "cy")});
    auto accounts = dao.GetAll();
    ASSERT_EQ(accounts.size(), 1u);
    EXPECT_EQ(accounts[0]->UserCode, "CODE1");
    EXPECT_EQ(accounts[0]->Token, "t1");
    ASSERT_EQ(accounts[0]->LinkedAccounts.size(), 1u);
    const auto& linked = *accounts[0]->LinkedAccounts[0];
    EXPECT_EQ(linked.Provider, 1);
    EXPECT_EQ(linked.Name, "cy");
    EXPECT_EQ(linked.Email, "cy@mail.test");
    EXPECT_EQ(linked.ExternalUserId, "ext-cy");
    // Counts the table itself: the links of the replaced account must be deleted, not merely
    // detached from it.
    EXPECT_EQ(Rows<AccountLinked>().size(), 1u);

    dao.Insert("CODE2", "t2", {});
    EXPECT_TRUE(dao.GetSingleOrDefault()->LinkedAccounts.empty());
    EXPECT_TRUE(Rows<AccountLinked>().empty());
}

TEST_F(AccountDAOTest, LinkingAppendsAndTheTokenChanges) {
    AccountDAO dao(files.Config());
    dao.Insert("CODE", "t1", {Login(Provider::google, "ann")});
    dao.SetLinkedAcc({Login(Provider::apple, "bob"), Login(Provider::facebook, "cy")});
    dao.SaveToken("t2");
    auto account = dao.GetSingleOrDefault();
    EXPECT_EQ(account->Token, "t2");
    std::vector<std::string> names;
    for (const auto& l : account->LinkedAccounts) names.push_back(*l->Name);
    // The order counts too: new links follow the existing one in the order they were passed.
    EXPECT_EQ(names, (std::vector<std::string>{"ann", "bob", "cy"}));
}

TEST_F(AccountDAOTest, WritesWithoutAnAccountRaise) {
    AccountDAO dao(files.Config());
    EXPECT_THROW(dao.SaveToken("t"), RowNotFoundError);
    EXPECT_THROW(dao.SetLinkedAcc({Login(Provider::google, "ann")}), RowNotFoundError);
    // The refused SetLinkedAcc must not leave link rows without an owner.
    EXPECT_TRUE(Rows<AccountLinked>().empty());
}

}  // namespace
}  // namespace ramparion::DiskData
