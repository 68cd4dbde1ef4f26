#pragma once
// A scratch database folder for one test: its configuration (the game's schema and version, a
// fixed key) and helpers to read the file's bytes. Closes this thread's sessions on the way out.
#include <openssl/sha.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "data/storage/Database.h"
#include "data/storage/DbConfiguration.h"
#include "data/storage/DbHelper.h"
#include "data/storage/DbSchema.h"

namespace ramparion::test {

class TestDb {
  public:
    static constexpr const char* kKey =
        "0123456789abcdef0123456789abcdefFEDCBA9876543210FEDCBA9876543210";

    TestDb() {
        std::random_device random;
        dir_ = std::filesystem::temp_directory_path() /
               ("ramparion-db-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(dir_);
    }
    ~TestDb() {
        Database::CloseIdleSessions();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TestDb(const TestDb&) = delete;
    TestDb& operator=(const TestDb&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }
    std::filesystem::path File() const { return dir_ / "Ramparion.realm"; }

    // The game's own schema version unless a test asks for an older file.
    DbConfiguration Config(uint64_t version = DiskData::DbHelper::SchemaVersion,
                           std::string key = kKey) const {
        DbConfiguration config;
        config.Path = File();
        config.SchemaVersion = version;
        config.Schema = DbSchema::All();
        config.EncryptionKey = std::move(key);
        return config;
    }

    std::string Bytes() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string Hash() const {
        std::string bytes = Bytes();
        unsigned char digest[SHA256_DIGEST_LENGTH];
        SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
        return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace ramparion::test
