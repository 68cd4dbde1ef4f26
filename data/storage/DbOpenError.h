#pragma once
// Raised when a save file cannot be opened (foreign key, damage, newer version, no permission);
// the file is left as it was. The player-facing text is fixed, but for a permission problem,
// which the player can mend and so is told; the cause goes to the log and to Cause().
#include <filesystem>
#include <stdexcept>
#include <string>

namespace ramparion {

class DbOpenError : public std::runtime_error {
  public:
    static constexpr const char* kMessage = "The saved game cannot be opened on this device";

    explicit DbOpenError(std::string cause)
        : std::runtime_error(kMessage), cause_(std::move(cause)) {}
    // The file or folder at `path` cannot be read and written by this user.
    static DbOpenError NoPermission(const std::filesystem::path& path, std::string cause) {
        return DbOpenError("No permission to read and write " + path.string(), std::move(cause));
    }
    const std::string& Cause() const { return cause_; }

  private:
    DbOpenError(const std::string& message, std::string cause)
        : std::runtime_error(message), cause_(std::move(cause)) {}

    std::string cause_;
};

}  // namespace ramparion
