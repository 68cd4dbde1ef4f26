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
    WriteTransaction transaction(*this);
    fn();
    transaction.Commit();
}

}  // namespace ramparion
