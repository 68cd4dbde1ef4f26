#include "data/storage/ObjectId.h"

#include <array>
#include <atomic>
#include <chrono>
#include <random>

namespace ramparion {
namespace {

struct ProcessPart {
    uint64_t random;
    std::atomic<uint32_t> counter;
};

ProcessPart& Process() {
    static ProcessPart part = [] {
        std::random_device device;
        uint64_t high = device();
        uint64_t low = device();
        return ProcessPart{((high << 32) | low) & 0xFFFFFFFFFFull, {device() & 0xFFFFFFu}};
    }();
    return part;
}

}  // namespace

std::string ObjectId::Generate() {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto seconds =
        static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
    ProcessPart& part = Process();
    uint32_t counter = part.counter.fetch_add(1, std::memory_order_relaxed);
    return Format(seconds, part.random, counter);
}

std::string ObjectId::Format(uint32_t seconds, uint64_t processRandom, uint32_t counter) {
    std::array<uint8_t, 12> bytes{};
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<uint8_t>(seconds >> (24 - 8 * i));
    for (int i = 0; i < 5; ++i) {
        bytes[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(processRandom >> (32 - 8 * i));
    }
    for (int i = 0; i < 3; ++i) {
        bytes[static_cast<size_t>(9 + i)] = static_cast<uint8_t>(counter >> (16 - 8 * i));
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(24);
    for (uint8_t b : bytes) {
        text += kHex[b >> 4];
        text += kHex[b & 15];
    }
    return text;
}

bool ObjectId::IsValid(const std::string& text) {
    if (text.size() != 24) return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

}  // namespace ramparion
