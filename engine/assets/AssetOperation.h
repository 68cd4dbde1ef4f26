#pragma once
// The shared state of one load or instantiation by address; handles point at it.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class AssetRegistry;

enum class AssetStatus { None, Succeeded, Failed };

struct AssetOperation {
    uint64_t id = 0;
    std::string address;
    std::type_index type = typeid(void);
    int64_t requestFrame = 0;
    AssetStatus status = AssetStatus::None;
    std::shared_ptr<void> asset;
    std::exception_ptr error;
    // Instantiations: where to build, and what was built.
    bool instantiate = false;
    Ref<GameObject> parent;
    bool hadParent = false;
    Ref<GameObject> instance;
    // Released ops no longer count towards their asset's references.
    bool released = false;
    bool counted = false;  // holds one reference of its asset
    std::vector<std::function<void()>> completed;
    // Reads as gone once the registry ends with its application.
    std::weak_ptr<AssetRegistry*> registry;

    bool done() const { return status != AssetStatus::None; }
};

}  // namespace engine
