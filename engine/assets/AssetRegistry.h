#pragma once
// The asset service of an application: prefab builders, sprites, sounds and other assets by
// address. Loads end on a later frame, in the order they were asked for; each successful load
// holds one reference to its asset until its handle is released.
//
//   registry.RegisterPrefab("PopupLoading.prefab", BuildPopupLoading);
//   auto h = registry.LoadAssetAsync<Sprite>("Assets/Textures/GUI/Gold.png");
//   h.Completed([](auto& done) { ... done.Get() ... });  // later: h.Release();
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"

namespace engine {

class Application;

class AssetRegistry {
  public:
    explicit AssetRegistry(Application& app);
    ~AssetRegistry();
    AssetRegistry(const AssetRegistry&) = delete;
    AssetRegistry& operator=(const AssetRegistry&) = delete;

    static AssetRegistry& Current();

    // --- what exists ---
    // A later registration of the same address replaces the earlier one.
    void RegisterPrefab(std::string address, Prefab::Builder builder);
    template <class T>
    void RegisterAsset(std::string address, std::shared_ptr<T> asset) {
        std::shared_ptr<void> held = std::const_pointer_cast<std::remove_const_t<T>>(asset);
        Register(std::move(address), typeid(std::remove_const_t<T>), [held] { return held; });
    }
    // Made on first load (and again after every release of its last reference).
    template <class T>
    void RegisterAssetFactory(std::string address, std::function<std::shared_ptr<T>()> make) {
        Register(std::move(address), typeid(T),
                 [make = std::move(make)]() -> std::shared_ptr<void> { return make(); });
    }
    // Registered, or an image or sound address whose file exists.
    bool IsKnown(const std::string& address) const;
    // Image and sound files are looked up here instead of the assets folder (tests).
    void SetFileRoot(std::filesystem::path root) { fileRoot_ = std::move(root); }

    // --- loading ---
    // T is Prefab, Sprite, AudioClip or any registered type.
    template <class T>
    AssetHandle<T> LoadAssetAsync(std::string address) {
        return AssetHandle<T>(Request(std::move(address), typeid(T), false, nullptr));
    }
    // Builds a copy of the prefab under `parent` on a later frame; releasing the handle (or
    // ReleaseInstance) destroys the copy.
    AssetHandle<GameObject> InstantiateAsync(std::string address, GameObject* parent = nullptr);
    // Builds a copy now; throws std::runtime_error for an unknown address or a failed build.
    GameObject* Instantiate(const std::string& address, GameObject* parent = nullptr);
    // Destroys a copy made here and gives back its reference; false for any other object.
    bool ReleaseInstance(GameObject* instance);

    // References held on the asset at `address`, over all its types.
    int ReferenceCount(const std::string& address) const;
    size_t LoadedCount() const { return loaded_.size(); }
    size_t PendingCount() const { return pending_.size(); }

    // --- used by AssetHandle ---
    void CompleteThrough(const std::shared_ptr<AssetOperation>& op);
    void Release(AssetOperation& op);
    void ReleaseWith(const std::shared_ptr<AssetOperation>& op, Object* owner);

  private:
    struct Provider {
        std::type_index type;
        std::function<std::shared_ptr<void>()> make;
    };
    using Key = std::pair<std::string, std::type_index>;
    struct Loaded {
        std::shared_ptr<void> asset;
        int refs = 0;
    };

    void Register(std::string address, std::type_index type,
                  std::function<std::shared_ptr<void>()> make);
    std::shared_ptr<AssetOperation> Request(std::string address, std::type_index type,
                                            bool instantiate, GameObject* parent);
    void OnFrame();
    void CompleteNext();
    void Resolve(const std::shared_ptr<AssetOperation>& op);
    std::shared_ptr<void> Acquire(const std::string& address, std::type_index type);
    void Unref(const std::string& address, std::type_index type);
    std::shared_ptr<void> MakeBuiltIn(const std::string& address, std::type_index type) const;
    std::optional<std::filesystem::path> FileFor(const std::string& address) const;

    Application& app_;
    uint64_t hook_ = 0;
    std::shared_ptr<AssetRegistry*> alive_;
    std::optional<std::filesystem::path> fileRoot_;
    std::map<std::string, Provider> providers_;
    // Addresses already said to draw as placeholders.
    mutable std::set<std::string> placeholdersSaid_;
    std::map<Key, Loaded> loaded_;
    std::deque<std::shared_ptr<AssetOperation>> pending_;
    std::unordered_map<int64_t, std::shared_ptr<AssetOperation>> instances_;
    std::vector<std::pair<Ref<Object>, std::shared_ptr<AssetOperation>>> owned_;
    uint64_t nextId_ = 1;
};

template <class T>
typename AssetHandle<T>::Result AssetHandle<T>::WaitForCompletion() const {
    if (!op_) throw std::logic_error("Asset handle is empty");
    if (!op_->done()) {
        auto registry = op_->registry.lock();
        if (!registry) throw std::logic_error("The asset registry is gone");
        (*registry)->CompleteThrough(op_);
    }
    if (op_->status == AssetStatus::Failed) std::rethrow_exception(op_->error);
    return Get();
}

template <class T>
void AssetHandle<T>::Release() const {
    if (!op_) return;
    if (auto registry = op_->registry.lock()) (*registry)->Release(*op_);
}

template <class T>
void AssetHandle<T>::ReleaseWith(Object* owner) const {
    if (!op_) return;
    if (auto registry = op_->registry.lock()) (*registry)->ReleaseWith(op_, owner);
}

}  // namespace engine
