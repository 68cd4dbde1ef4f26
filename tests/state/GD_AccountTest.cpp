/*
 * Saves and loads the account singleton against the fixture's database. Most tests set fields in
 * memory, save or load, and then compare, so a value that survives must have come from the
 * expected side. SaveToDisk has to store an account before the token can be saved by itself. The
 * framework reads the same token through IAccountState.
 */
#include "state/GD_Account.h"

#include <gtest/gtest.h>

#include "StateFixture.h"
#include "framework/Helper.h"
#include "framework/IAccountState.h"

namespace ramparion {
namespace {

using Define::ExternalLoginProvider;

class GD_AccountTest : public test::StateFixture {
  protected:
    static GD_Account& account() { return GD_Account::Instance(); }
    static GameData::AccLinked Login(ExternalLoginProvider provider, std::string name) {
        GameData::AccLinked linked;
        linked.Provider = provider;
        linked.Name = std::move(name);
        linked.Email = "a@b.c";
        linked.ExternalUserId = "x-1";
        return linked;
    }
};

TEST_F(GD_AccountTest, AnEmptyTableKeepsTokenAndCodeEmpty) {
    account().LoadFromDb();
    EXPECT_FALSE(account().HaveData());
    EXPECT_TRUE(account().Token.empty());
    EXPECT_TRUE(account().Code.empty());
    EXPECT_TRUE(account().LinkedAccounts.empty());
}

TEST_F(GD_AccountTest, SavedAccountReadsBackWithItsLogins) {
    account().Code = "U-1";
    account().Token = "tok";
    account().LinkedAccounts = {Login(ExternalLoginProvider::google, "G"),
                                Login(ExternalLoginProvider::apple, "A")};
    account().SaveToDisk();
    // The second save replaces only the token. Memory is then emptied of token and logins, so
    // "tok2" and both logins can come only from the database.
    account().SetNSaveToDisk_Token("tok2");
    account().Token.clear();
    account().LinkedAccounts.clear();
    account().LoadFromDb();
    EXPECT_TRUE(account().HaveData());
    EXPECT_EQ(account().Code, "U-1");
    EXPECT_EQ(account().Token, "tok2");
    ASSERT_EQ(account().LinkedAccounts.size(), 2u);
    // The logins come back in the order in which they were saved.
    EXPECT_EQ(account().LinkedAccounts[1], Login(ExternalLoginProvider::apple, "A"));
    EXPECT_EQ(account().GetAccLinked(ExternalLoginProvider::google)->Name, "G");
    EXPECT_FALSE(account().GetAccLinked(ExternalLoginProvider::facebook).has_value());
}

TEST_F(GD_AccountTest, LoadWithoutARowClearsWhatMemoryHeld) {
    account().Token = "stale";
    account().Code = "old";
    account().LinkedAccounts = {Login(ExternalLoginProvider::google, "G")};
    // With no stored row the load must still overwrite memory, or the old token would stay in use.
    account().LoadFromDb();
    EXPECT_TRUE(account().Token.empty());
    EXPECT_TRUE(account().Code.empty());
    EXPECT_TRUE(account().LinkedAccounts.empty());
}

TEST_F(GD_AccountTest, TheFrameworkReadsTheTokenFromHere) {
    account().Token = "bearer-me";
    EXPECT_EQ(IAccountState::CurrentToken(), "bearer-me");
}

TEST_F(GD_AccountTest, SavingATokenWithoutAnAccountFailsButKeepsItInMemory) {
    // There is no stored account to update, so the save throws, but memory already holds the new
    // token by then.
    EXPECT_ANY_THROW(account().SetNSaveToDisk_Token("t"));
    EXPECT_EQ(account().Token, "t");
}

}  // namespace
}  // namespace ramparion
