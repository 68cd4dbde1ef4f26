#pragma once
// Keyed pools of inactive copies of a template, reused instead of made and destroyed per use.
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/TypeName.h"

namespace ramparion {

// T is the component that the caller uses on each copy. Copies are built from the key's prefab
// (the engine copies objects by rebuilding them). A copy is free while its object is inactive in
// the hierarchy; owners hand copies back with BackToPool instead of destroying them. A copy
// destroyed anyway stays in its list and in the count, and is never handed out again.
template <class T>
class ObjectPooler {
  public:
    struct PoolEntry {
        engine::Prefab Template;
        engine::Ref<engine::GameObject> Parent;  // empty: copies go to the scene root
        std::vector<engine::Ref<T>> Instances;   // every copy made, in creation order
    };

    // Throws std::runtime_error "ObjectPooler dic contained key <key>" for a registered key.
    void InitKey(const std::string& key, engine::Prefab templ, engine::GameObject* parent) {
        if (dic.contains(key)) throw std::runtime_error("ObjectPooler dic contained key " + key);
        dic.emplace(key, PoolEntry{std::move(templ), engine::Ref<engine::GameObject>(parent), {}});
    }

    bool HaveContainKey(const std::string& key) const { return dic.contains(key); }

    // Makes that many copies, each deactivated at once, and returns them. Unregistered keys
    // throw std::runtime_error "ObjectPooler dic has not contained key <key>", here and below.
    std::vector<T*> AddPoolObject(const std::string& key, int amountToPool) {
        PoolEntry& entry = Entry(key);
        std::vector<T*> made;
        for (int i = 0; i < amountToPool; ++i) {
            engine::GameObject* go = entry.Template.Instantiate(entry.Parent.get());
            T* copy = go->GetComponent<T>();
            if (!copy) {
                engine::DestroyImmediate(go);
                throw std::runtime_error("ObjectPooler template " + entry.Template.address() +
                                         " has no " + TypeName::Short<T>());
            }
            go->SetActive(false);
            entry.Instances.emplace_back(copy);
            made.push_back(copy);
        }
        return made;
    }

    // Every copy made for the key, destroyed ones included.
    int CountPoolObject(const std::string& key) {
        return static_cast<int>(Entry(key).Instances.size());
    }

    // The first free copy, else a new one; returned inactive for the caller to activate.
    T* GetPooledObject(const std::string& key) {
        PoolEntry& entry = Entry(key);
        for (const auto& copy : entry.Instances)
            if (Usable(copy) && !copy->gameObject()->activeInHierarchy()) return copy.get();
        return AddPoolObject(key, 1).front();
    }

    // Makes the copy free; it need not come from this pool.
    static void BackToPool(T* go) {
        if (go) go->gameObject()->SetActive(false);
    }

    void BackAllToPool() {
        for (auto& [key, entry] : dic)
            for (const auto& copy : entry.Instances)
                if (Usable(copy) && copy->gameObject()->activeInHierarchy())
                    copy->gameObject()->SetActive(false);
    }

    // Destroys every copy's object after `delay` seconds of game time and forgets every key.
    void Clear(float delay) {
        for (auto& [key, entry] : dic)
            for (const auto& copy : entry.Instances)
                if (Usable(copy)) engine::Destroy(copy->gameObject(), delay);
        dic.clear();
    }

  private:
    static bool Usable(const engine::Ref<T>& copy) {
        return copy && !copy->IsDestroyPending() && !copy->gameObject()->IsDestroyPending();
    }
    PoolEntry& Entry(const std::string& key) {
        auto it = dic.find(key);
        if (it == dic.end())
            throw std::runtime_error("ObjectPooler dic has not contained key " + key);
        return it->second;
    }

    std::map<std::string, PoolEntry> dic;
};

}  // namespace ramparion
