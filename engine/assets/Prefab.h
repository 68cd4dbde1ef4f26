#pragma once
// A template of an object tree, made by a registered builder function that creates the objects
// and wires their components. Each instance is a fresh build named "<name>(Clone)".
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Prefab {
  public:
    using Builder = std::function<GameObject*(GameObject* parent)>;

    Prefab(std::string address, Builder builder);

    const std::string& address() const { return address_; }
    // The file name of the address without its folder and ending: "Archer" for
    // "Assets/Prefabs/Archer.prefab".
    const std::string& name() const { return name_; }

    // Builds under `parent` (keeping the local layout the builder gives); throws
    // std::runtime_error when the builder fails or makes nothing.
    GameObject* Instantiate(GameObject* parent = nullptr) const;
    // Builds, then places the copy at a world position and rotation.
    GameObject* Instantiate(Vector3 position, Quaternion rotation,
                            GameObject* parent = nullptr) const;

    static std::string NameOf(const std::string& address);

  private:
    std::string address_;
    std::string name_;
    Builder builder_;
};

}  // namespace engine
