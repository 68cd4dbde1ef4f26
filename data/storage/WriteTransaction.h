#pragma once
// RAII write transaction on an instance: begun on construction, committed by Commit(), rolled
// back (rows in memory too) when it goes out of scope uncommitted.
#include "data/storage/Database.h"

namespace ramparion {

class WriteTransaction {
  public:
    explicit WriteTransaction(Database& db) : session_(&db.Session()) { session_->Begin(); }
    ~WriteTransaction() {
        if (session_) session_->Rollback();
    }
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void Commit() {
        DbSession* session = session_;
        session_ = nullptr;
        session->Commit();
    }

  private:
    DbSession* session_;
};

}  // namespace ramparion
