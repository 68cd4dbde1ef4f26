#pragma once
// Base of every stored record: knows whether the object is bound to a stored row and through which
// session. Copies are always plain, unbound values.
#include <cstdint>
#include <memory>

namespace ramparion {

class DbSession;

class DbObject {
  public:
    DbObject() = default;
    DbObject(const DbObject&) {}
    DbObject& operator=(const DbObject&) { return *this; }
    virtual ~DbObject() = default;

    // True once added to (or read from) the database and until it is removed.
    bool IsManaged() const { return seq_ != 0; }
    // Managed, and the session it belongs to is still open.
    bool IsValid() const { return seq_ != 0 && !session_.expired(); }

  private:
    friend class DbSession;
    int64_t seq_ = 0;
    std::weak_ptr<DbSession> session_;
};

}  // namespace ramparion
