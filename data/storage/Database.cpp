/*
 * Hands out databases over shared or background sessions and runs callbacks in write transactions,
 * where writes nested in WriteTogether join the outer transaction.
 */
#include "data/storage/Database.h"

#include "data/storage/WriteTransaction.h"

namespace ramparion {

Database Database::Open(const DbConfiguration& config) {
    return Database(DbSession::Shared(config));
}

Database Database::OpenBackground(const DbConfiguration& config) {
    return Database(DbSession::Background(config));
}

size_t Database::CloseIdleSessions() {
    return DbSession::CloseIdle();
}

void Database::Write(const std::function<void()>& fn) {
    // The nested call commits nothing itself; its changes stand or fall with the outer
    // transaction.
    if (Session().Gathering()) {
        fn();
        return;
    }
    WriteTransaction transaction(*this);
    fn();
    transaction.Commit();
}

void Database::WriteTogether(const std::function<void()>& fn) {
    if (Session().Gathering()) {
        fn();
        return;
    }
    WriteTransaction transaction(*this);
    DbSession& session = Session();
    session.SetGathering(true);
    try {
        fn();
    } catch (...) {
        // The flag sits on the session and outlives this call: left set, it would make later
        // writes run without a transaction.
        session.SetGathering(false);
        throw;
    }
    session.SetGathering(false);
    transaction.Commit();
}

}  // namespace ramparion
