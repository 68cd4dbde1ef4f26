#pragma once
// Raised when a file to read or delete does not exist; FileName() is the path asked for.
#include <stdexcept>
#include <string>

namespace ramparion::DiskData {

class FileNotFoundError : public std::runtime_error {
  public:
    explicit FileNotFoundError(std::string fileName)
        : std::runtime_error("Could not find file '" + fileName + "'"),
          fileName_(std::move(fileName)) {}
    const std::string& FileName() const { return fileName_; }

  private:
    std::string fileName_;
};

}  // namespace ramparion::DiskData
