#pragma once
// Fresh 12-byte object ids as 24 lower-case hex digits: seconds since 1970, a random value fixed
// for the process, and a counter, so ids made in one process never repeat.
#include <cstdint>
#include <string>

namespace ramparion {

class ObjectId {
  public:
    static std::string Generate();
    // Same layout from given parts; lets tests pin the format.
    static std::string Format(uint32_t seconds, uint64_t processRandom, uint32_t counter);
    static bool IsValid(const std::string& text);
};

}  // namespace ramparion
