#pragma once
// Keeps a record in a JSON file of its own beside the database, optionally AES-encrypted.
// A save writes "<target>.tmp", flushes it to disk and renames it over the target, so a crash
// leaves either the old or the new file complete; a stale ".tmp" is overwritten and never read,
// and "<target>.bak" (left by older saves) is read only when the target is missing.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Task.h"
#include "framework/AESEncrypt.h"

namespace ramparion::DiskData {

class ReadWriteFile {
  public:
    // T converts through nlohmann's to_json / from_json; a std::shared_ptr of a record is written
    // as the record (null when empty) and read back the same way. Plain files hold the UTF-8 JSON
    // text and are written to `path`; encrypted ones hold AESEncrypt's byte form, at `path` +
    // ".bytes". The file work runs on a worker; the task completes on the main thread.
    template <class T>
    static engine::Task<void> SaveToDisk(const T& data, std::string path, bool useEncrypt) {
        try {
            std::string json = ToJson(data).dump();
            std::vector<uint8_t> bytes = useEncrypt
                                             ? AESEncrypt::EncryptToByte(json)
                                             : std::vector<uint8_t>(json.begin(), json.end());
            std::string target = useEncrypt ? path + ".bytes" : path;
            return engine::Application::Current().RunOnWorker<void>(
                [target = std::move(target), bytes = std::move(bytes)] {
                    WriteReplacing(target, bytes);
                });
        } catch (...) {
            return engine::Task<void>::FromException(std::current_exception());
        }
    }

    // Reads exactly `path` (pass the ".bytes" name for an encrypted save); every failure ends
    // the task faulted.
    template <class T>
    static engine::Task<T> LoadFromDisk(std::string path, bool useEncrypt) {
        std::string text = co_await ReadText(std::move(path), useEncrypt);
        co_return FromJson<T>(nlohmann::json::parse(text));
    }

    // As LoadFromDisk, but a missing file, another key or bad JSON give T{}.
    template <class T>
    static engine::Task<T> LoadOrDefaultFromDisk(std::string path, bool useEncrypt) {
        try {
            co_return co_await LoadFromDisk<T>(std::move(path), useEncrypt);
        } catch (...) {
        }
        co_return T{};
    }

    // The file's text, decrypted with `useEncrypt`. A missing file faults with FileNotFoundError.
    static engine::Task<std::string> ReadText(std::string path, bool useEncrypt);

    // Throws FileNotFoundError when there is no such file.
    static void RemoveFile(const std::string& path);

    // The synchronous halves, for callers already off the main thread.
    static void WriteReplacing(const std::string& target, const std::vector<uint8_t>& bytes);
    static std::string ReadTextNow(const std::string& path, bool useEncrypt);

  private:
    template <class T>
    struct IsShared : std::false_type {};
    template <class U>
    struct IsShared<std::shared_ptr<U>> : std::true_type {};

    template <class T>
    static nlohmann::json ToJson(const T& data) {
        if constexpr (IsShared<T>::value) {
            return data ? ToJson(*data) : nlohmann::json(nullptr);
        } else {
            return nlohmann::json(data);
        }
    }
    template <class T>
    static T FromJson(const nlohmann::json& json) {
        if constexpr (IsShared<T>::value) {
            using U = typename T::element_type;
            if (json.is_null()) return nullptr;
            return std::make_shared<U>(FromJson<U>(json));
        } else {
            return json.get<T>();
        }
    }
};

}  // namespace ramparion::DiskData
