/*
 * Gives a test a folder of its own, with helpers that write and read whole files in it. The
 * constructor makes the folder empty and the destructor deletes it; copying is off, since two
 * owners would delete the same folder.
 */
#pragma once
// A fresh folder under the system's temp folder, removed with everything in it at the end.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine::testing {

class TempDir {
  public:
    TempDir() {
        static std::atomic<int> counter{0};
        // The process id separates test programs running at the same time, the counter separates
        // folders within one process.
        path_ = std::filesystem::temp_directory_path() /
                ("ramparion-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder left by a crashed run may have this name.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The form with an error code does not throw on a failed delete; an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, closed at the end of the statement, so the text can be read
        // back at once.
        std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << text;
    }
    std::string Read(const std::string& name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path_ / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

  private:
    std::filesystem::path path_;
};

}  // namespace engine::testing
