#pragma once
// A failure reported by the database engine, with its result code for callers that branch on it.
#include <stdexcept>
#include <string>

namespace ramparion {

class DbError : public std::runtime_error {
  public:
    DbError(const std::string& message, int code) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }

  private:
    int code_;
};

}  // namespace ramparion
