/*
 * Holds the values as one JSON object in memory and saves that whole object to a file. The
 * getters, Put and the delete methods take mutex_ and then call Load, which reads the file only
 * the first time. Changes end in Write. The mutex is not recursive, so Load, Path and Write rely
 * on the caller's lock and must not take it themselves. damaged_ carries a bad read from Load to
 * the next Write, and dirty_ marks a failed write that a later Put or Save retries.
 */
#include "engine/core/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Accepts what the typed getters can return: strings, floats and integers that fit int32_t.
bool Supported(const nlohmann::json& v) {
    if (v.is_string() || v.is_number_float()) return true;
    // Must come before the signed test, which is also true for unsigned numbers: read as int64_t,
    // 18446744073709551615 would turn into -1 and pass the range check.
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    if (v.is_number_integer()) {
        auto n = v.get<int64_t>();
        return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
    }
    return false;
}

std::string Errno(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Writes the whole text to path and flushes it to the disk; empty on success, else the reason.
std::string WriteDurably(const fs::path& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Errno("open");
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // A signal interrupted the call before any byte was written, so the same range is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The reason is taken before close, which may overwrite errno.
            std::string reason = Errno("write");
            ::close(fd);
            return reason;
        }
        // write may accept fewer bytes than asked; the loop goes on from the first byte not yet
        // written.
        done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the caller renames the file, or a crash could leave the
    // final name on incomplete contents.
    if (::fsync(fd) != 0) {
        std::string reason = Errno("fsync");
        ::close(fd);
        return reason;
    }
    if (::close(fd) != 0) return Errno("close");
    return {};
}

// Makes the rename itself durable by flushing the directory entry. It is best effort: a failure
// here does not turn a finished save into an error.
void SyncFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Preferences& Preferences::Instance() {
    static Preferences instance;
    return instance;
}

Preferences::Preferences(fs::path file) : fixedPath_(true), path_(std::move(file)) {}

const fs::path& Preferences::Path() const {
    // Resolved on first use and then kept, so a later change of the data folder has no effect
    // until ResetForTest clears the path.
    if (path_.empty()) path_ = DataDir() / FileName;
    return path_;
}

fs::path Preferences::File() const {
    std::lock_guard lock(mutex_);
    return Path();
}

void Preferences::Load() const {
    if (loaded_) return;
    const fs::path& path = Path();
    // Set before reading, so a missing or damaged file is not read and logged again on every call.
    loaded_ = true;
    values_ = nlohmann::json::object();
    std::ifstream in(path, std::ios::binary);
    if (!in) return;  // nothing stored yet
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json parsed;
    std::string problem;
    try {
        parsed = nlohmann::json::parse(text.str());
        if (!parsed.is_object()) problem = "not a JSON object";
    } catch (const nlohmann::json::parse_error& e) {
        problem = "unreadable at byte " + std::to_string(e.byte);
    } catch (const nlohmann::json::exception&) {
        // A number too large for a double, say; the parser's text would quote the file.
        problem = "holds a value out of range";
    }
    // Entries are checked one by one, so a single bad value costs only itself. With {"a": 1, "b":
    // null}, a is kept, b is dropped and the file counts as damaged.
    if (problem.empty()) {
        size_t dropped = 0;
        for (auto it = parsed.begin(); it != parsed.end(); ++it) {
            if (Supported(it.value()))
                values_[it.key()] = it.value();
            else
                ++dropped;
        }
        if (dropped > 0) problem = std::to_string(dropped) + " entries of unknown type dropped";
    }
    if (!problem.empty()) {
        damaged_ = true;
        Log::Error("Damaged preferences file {} ({}); it is kept as {}.bad when next saved",
                   path.string(), problem, path.filename().string());
    }
}

bool Preferences::Write() {
    const fs::path& path = Path();
    fs::path temp = path;
    temp += ".tmp";
    std::string reason;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    reason = WriteDurably(temp, values_.dump(2) + "\n");
    // The damaged file is moved aside only after its replacement is completely on disk. The exists
    // check lets a retry pass when an earlier attempt already moved it.
    if (reason.empty() && damaged_ && fs::exists(path, ec)) {
        fs::path bad = path;
        bad += ".bad";
        if (::rename(path.c_str(), bad.c_str()) != 0) reason = Errno("keep damaged file");
    }
    if (reason.empty() && ::rename(temp.c_str(), path.c_str()) != 0) reason = Errno("rename");
    if (!reason.empty()) {
        fs::remove(temp, ec);
        Log::Error("Could not save preferences to {}: {}", path.string(), reason);
        // Memory is now ahead of the file; the flag makes Put write even when the value it gets is
        // unchanged.
        dirty_ = true;
        return false;
    }
    SyncFolder(path.parent_path());
    damaged_ = false;
    dirty_ = false;
    return true;
}

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) const {
    std::lock_guard lock(mutex_);
    Load();
    auto it = values_.find(key);
    // The narrowing get cannot lose digits, since Supported and SetInt admit only values in the
    // int32_t range.
    return it != values_.end() && it->is_number_integer() ? it->get<int32_t>() : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    Load();
    auto it = values_.find(key);
    return it != values_.end() && it->is_number_float() ? static_cast<float>(it->get<double>())
                                                        : defaultValue;
}

std::string Preferences::GetString(std::string_view key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex_);
    Load();
    auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void Preferences::Put(std::string_view key, nlohmann::json value) {
    std::lock_guard lock(mutex_);
    Load();
    auto it = values_.find(key);
    // JSON compares 1 and 1.0 as equal, so the type is compared too; otherwise SetFloat over an
    // equal integer would be skipped and GetFloat would keep giving its default. Unsaved changes
    // or a damaged file force a write even for an equal value.
    if (it != values_.end() && *it == value && it->type() == value.type() && !dirty_ && !damaged_)
        return;
    values_[std::string(key)] = std::move(value);
    Write();
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    // Stored as the double of the float so it reads back bit for bit.
    Put(key, nlohmann::json(static_cast<double>(value)));
}
void Preferences::SetString(std::string_view key, const std::string& value) {
    Put(key, value);
}

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    Load();
    return values_.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    Load();
    auto it = values_.find(key);
    // Deleting an absent key does not touch the file.
    if (it == values_.end()) return;
    values_.erase(it);
    Write();
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    Load();
    values_ = nlohmann::json::object();
    Write();
}

bool Preferences::Save() {
    std::lock_guard lock(mutex_);
    Load();
    return dirty_ ? Write() : true;
}

void Preferences::ResetForTest() {
    std::lock_guard lock(mutex_);
    // A path given to the constructor stays; only a path looked up in the data folder is
    // forgotten.
    if (!fixedPath_) path_.clear();
    loaded_ = false;
    damaged_ = false;
    dirty_ = false;
    values_ = nlohmann::json::object();
}

}  // namespace engine
