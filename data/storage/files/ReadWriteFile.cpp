/*
 * Replaces files by way of a flushed temporary file and a rename, and reads them back with a
 * fallback to the older backup. The synchronous functions do the work and throw; ReadText only
 * moves ReadTextNow to a worker. Failed system calls end in Fail, which turns errno into an
 * exception.
 */
#include "data/storage/files/ReadWriteFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "data/storage/files/FileNotFoundError.h"

namespace ramparion::DiskData {
namespace {

// Reads errno, so it must be called before anything else can overwrite the failing call's value.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), what + " '" + path + "'");
}

void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    // O_TRUNC: a ".tmp" left by an interrupted save is simply overwritten.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("Cannot create", path);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal arrived before any byte was written, so the same range is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // close may change errno, so the write's error is kept aside and put back for Fail.
            int saved = errno;
            ::close(fd);
            errno = saved;
            Fail("Cannot write", path);
        }
        // write may take fewer bytes than asked: with 10,000 bytes and a first result of 4,096,
        // the next call starts at offset 4,096 and asks for 5,904.
        done += static_cast<size_t>(n);
    }
    // The rename must not reach the disk before the content does.
    if (::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        errno = saved;
        Fail("Cannot flush", path);
    }
    if (::close(fd) != 0) Fail("Cannot close", path);
}

// Flushes the directory, since on POSIX systems a rename is an entry in the folder and syncing the
// file alone does not cover it.
void SyncFolder(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    // A bare file name has no parent path, which means the current directory.
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // Best effort: the rename itself already happened.
    ::fsync(fd);
    ::close(fd);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) Fail("Cannot open", path);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) Fail("Cannot read", path);
    return bytes;
}

}  // namespace

void ReadWriteFile::WriteReplacing(const std::string& target, const std::vector<uint8_t>& bytes) {
    // The temporary file sits in the target's own folder, because a rename cannot cross file
    // systems.
    const std::string tmp = target + ".tmp";
    WriteAll(tmp, bytes);
    std::error_code ec;
    std::filesystem::rename(tmp, target, ec);
    if (ec) {
        std::filesystem::remove(tmp);
        throw std::system_error(ec, "Cannot replace '" + target + "'");
    }
    SyncFolder(target);
    // The target is complete now, so a ".bak" of an older save is of no further use.
    std::filesystem::remove(target + ".bak", ec);
}

std::string ReadWriteFile::ReadTextNow(const std::string& path, bool useEncrypt) {
    std::string source = path;
    if (!std::filesystem::exists(path)) {
        // Only an interrupted save of the older kind leaves the content under ".bak" alone.
        if (!std::filesystem::exists(path + ".bak")) throw FileNotFoundError(path);
        source = path + ".bak";
    }
    std::string bytes = ReadBytes(source);
    if (!useEncrypt) return bytes;
    return AESEncrypt::DecryptFromByte(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

engine::Task<std::string> ReadWriteFile::ReadText(std::string path, bool useEncrypt) {
    try {
        return engine::Application::Current().RunOnWorker<std::string>(
            [path = std::move(path), useEncrypt] { return ReadTextNow(path, useEncrypt); });
    } catch (...) {
        // Covers a failure to start the worker, so that callers meet errors in the task and not as
        // an exception from the call itself.
        return engine::Task<std::string>::FromException(std::current_exception());
    }
}

void ReadWriteFile::RemoveFile(const std::string& path) {
    if (!std::filesystem::exists(path)) throw FileNotFoundError(path);
    std::filesystem::remove(path);
}

}  // namespace ramparion::DiskData
