#pragma once
// Raised when a backup text cannot be read as a backup or would leave the game unloadable; the
// message names the list and row at fault.
#include <stdexcept>
#include <string>

namespace ramparion::DiskData {

class BackupError : public std::runtime_error {
  public:
    explicit BackupError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace ramparion::DiskData
