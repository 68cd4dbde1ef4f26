/*
 * Returns free heap pages through glibc's malloc_trim and counts the calls atomically.
 */
#include "engine/core/Memory.h"

#include <malloc.h>

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> collections{0};
}  // namespace

void Memory::Collect() {
    malloc_trim(0);
    ++collections;
}

uint64_t Memory::Collections() {
    return collections;
}

}  // namespace engine
