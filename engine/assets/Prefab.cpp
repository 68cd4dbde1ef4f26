/*
 * Runs a stored builder to make each copy and names the root after the file part of the address.
 */
#include "engine/assets/Prefab.h"

#include <stdexcept>

#include "engine/core/GameObject.h"

namespace engine {

// name_ is derived from the member address_, not the moved-from parameter, so address_ must stay
// declared first.
Prefab::Prefab(std::string address, Builder builder)
    : address_(std::move(address)), name_(NameOf(address_)), builder_(std::move(builder)) {
    if (!builder_) throw std::invalid_argument("Prefab " + address_ + " has no builder");
}

std::string Prefab::NameOf(const std::string& address) {
    // Cutting the folder first keeps its dots out of the search: "a.b/Archer.v2.prefab" gives
    // "Archer.v2", and ".hidden" stays whole.
    size_t slash = address.find_last_of('/');
    std::string file = slash == std::string::npos ? address : address.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

GameObject* Prefab::Instantiate(GameObject* parent) const {
    GameObject* root = builder_(parent);
    if (!root) throw std::runtime_error("Prefab " + address_ + " built nothing");
    root->SetName(name_ + "(Clone)");
    return root;
}

GameObject* Prefab::Instantiate(Vector3 position, Quaternion rotation, GameObject* parent) const {
    GameObject* root = Instantiate(parent);
    // Set after parenting, since these are world values.
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    return root;
}

}  // namespace engine
