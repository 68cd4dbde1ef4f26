/*
 * Numbers objects from 1 through an atomic counter that both constructors share.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int64_t> nextInstanceId{1};
}

Object::Object() : Object(std::string{}) {}
Object::Object(std::string name) : instanceId_(nextInstanceId++), name_(std::move(name)) {}

}  // namespace engine
