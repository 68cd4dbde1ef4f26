#pragma once
// Raised when a save file cannot be opened (foreign key, damage, newer version); the file is left
// as it was. The player-facing text is fixed; the cause goes to the log and to Cause().
#include <stdexcept>
#include <string>

namespace ramparion {

class DbOpenError : public std::runtime_error {
  public:
    static constexpr const char* kMessage = "The saved game cannot be opened on this device";

    explicit DbOpenError(std::string cause)
        : std::runtime_error(kMessage), cause_(std::move(cause)) {}
    const std::string& Cause() const { return cause_; }

  private:
    std::string cause_;
};

}  // namespace ramparion
