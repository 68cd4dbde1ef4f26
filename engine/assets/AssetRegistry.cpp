/*
 * Turns asset addresses into shared, reference-counted assets and built objects. Requests wait in
 * a queue that OnFrame works off in order from the next frame on, while Instantiate resolves its
 * own at once. Resolve acquires the asset from the loaded table, a registered provider or the
 * built-in sources, builds the object if asked, sets the status and then runs the callbacks.
 * Release returns the one reference an operation holds, and the entry goes when its count reaches
 * zero.
 */
#include "engine/assets/AssetRegistry.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/assets/PictureBook.h"
#include "engine/assets/SpriteFactory.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/platform/Paths.h"

namespace engine {

namespace {

std::string LowerExtension(const std::string& address) {
    size_t dot = address.find_last_of('.');
    size_t slash = address.find_last_of('/');
    // A dot in a folder name is no extension: "art.v2/hero" gives an empty string, while
    // "UI/Icon.PNG" gives ".png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = address.substr(dot);
    // std::tolower is undefined for negative values, hence the unsigned char.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

bool IsImage(const std::string& address) {
    std::string ext = LowerExtension(address);
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg";
}

bool IsSound(const std::string& address) {
    std::string ext = LowerExtension(address);
    return ext == ".wav";
}

std::exception_ptr LoadError(const std::string& text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

}  // namespace

AssetRegistry::AssetRegistry(Application& app)
    : app_(app), alive_(std::make_shared<AssetRegistry*>(this)) {
    // Loads end after the frame's Update, like any other asynchronous work of the engine.
    hook_ = app_.AddPhaseHook(Phase::Update, [this] { OnFrame(); });
}

AssetRegistry::~AssetRegistry() {
    // The hook captures this, so it has to go before the members do.
    app_.RemovePhaseHook(hook_);
    // Operations hold only weak copies of alive_, which expire here and tell them that the
    // registry is gone.
    alive_.reset();
    // Loads that never ended: their callbacks hold handles to them.
    for (auto& op : pending_) op->completed.clear();
}

AssetRegistry& AssetRegistry::Current() {
    return Application::Current().Service<AssetRegistry>();
}

void AssetRegistry::Register(std::string address, std::type_index type,
                             std::function<std::shared_ptr<void>()> make) {
    if (address.empty()) throw std::invalid_argument("An asset address cannot be empty");
    // Registering an address again replaces its provider for later loads; an asset already loaded
    // is served until its references are gone.
    providers_.insert_or_assign(std::move(address), Provider{type, std::move(make)});
}

void AssetRegistry::RegisterPrefab(std::string address, Prefab::Builder builder) {
    // One prefab is made now and shared by all loads. The address is copied here because the next
    // line moves it.
    auto prefab = std::make_shared<Prefab>(address, std::move(builder));
    Register(std::move(address), typeid(Prefab), [prefab] { return prefab; });
}

// Covers registered addresses of whatever type, and image or sound files on disk; the picture
// table is not asked.
bool AssetRegistry::IsKnown(const std::string& address) const {
    if (providers_.count(address)) return true;
    if (!IsImage(address) && !IsSound(address)) return false;
    auto file = FileFor(address);
    return file && std::filesystem::is_regular_file(*file);
}

// An empty result means the address is refused. A path that comes back need not exist, so callers
// check for the file themselves. "Assets/ui/a.png" and "ui/a.png" give the same path.
std::optional<std::filesystem::path> AssetRegistry::FileFor(const std::string& address) const {
    // Addresses come from tables: only plain relative paths inside the assets folder. The path
    // checked is the one opened, after the prefix is taken off ("Assets//etc/x.png" is absolute).
    constexpr std::string_view kAssetsPrefix = "Assets/";
    std::string_view inside = address;
    if (inside.starts_with(kAssetsPrefix)) inside.remove_prefix(kAssetsPrefix.size());
    const std::filesystem::path rel(inside);
    if (inside.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory() ||
        inside.find('\\') != std::string_view::npos || inside.find('\0') != std::string_view::npos)
        return std::nullopt;
    // Whole path parts are compared, so a name such as "a..b.png" still passes.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    return (fileRoot_ ? *fileRoot_ : AssetsDir()) / rel;
}

// Nothing is checked here: an unknown address or a wrong type shows up as a failed operation when
// Resolve runs.
std::shared_ptr<AssetOperation> AssetRegistry::Request(std::string address, std::type_index type,
                                                       bool instantiate, GameObject* parent) {
    auto op = std::make_shared<AssetOperation>();
    op->id = nextId_++;
    op->address = std::move(address);
    op->type = type;
    op->requestFrame = app_.time().frameCount();
    op->instantiate = instantiate;
    op->parent = Ref<GameObject>(parent);
    // An empty Ref looks the same for no parent and for a destroyed one; this flag lets Resolve
    // tell them apart.
    op->hadParent = parent != nullptr;
    op->registry = alive_;
    pending_.push_back(op);
    return op;
}

AssetHandle<GameObject> AssetRegistry::InstantiateAsync(std::string address, GameObject* parent) {
    return AssetHandle<GameObject>(Request(std::move(address), typeid(Prefab), true, parent));
}

GameObject* AssetRegistry::Instantiate(const std::string& address, GameObject* parent) {
    auto op = Request(address, typeid(Prefab), true, parent);
    // Made now, out of the queue's order: nothing waits on a synchronous build.
    pending_.pop_back();
    Resolve(op);
    // A synchronous caller gets the fault as an exception, as there is no handle to read it from.
    if (op->status == AssetStatus::Failed) std::rethrow_exception(op->error);
    return op->instance.get();
}

void AssetRegistry::OnFrame() {
    // The queue is in request order, so testing the front is enough. A load requested by a
    // callback in this loop carries the current frame and waits for the next one.
    int64_t frame = app_.time().frameCount();
    while (!pending_.empty() && pending_.front()->requestFrame < frame) CompleteNext();
    for (size_t i = 0; i < owned_.size();) {
        auto& [owner, op] = owned_[i];
        if (op->released) {
            owned_.erase(owned_.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (!owner) {
            // The copy keeps the operation alive, since erasing destroys the pair that op refers
            // to. The entry is gone before Release runs, and i stays because the next entry has
            // moved into its place.
            auto keep = op;
            owned_.erase(owned_.begin() + static_cast<std::ptrdiff_t>(i));
            Release(*keep);
        } else {
            ++i;
        }
    }
}

// Also ends everything queued before op. The empty test stops the loop when op has already left
// the queue but is not done, as when it is waited for from inside its own build.
void AssetRegistry::CompleteThrough(const std::shared_ptr<AssetOperation>& op) {
    while (!op->done() && !pending_.empty()) CompleteNext();
}

void AssetRegistry::CompleteNext() {
    auto op = pending_.front();
    // Taken off before resolving, because builders and callbacks may add to the queue or work it
    // off themselves.
    pending_.pop_front();
    Resolve(op);
}

std::shared_ptr<void> AssetRegistry::MakeBuiltIn(const std::string& address,
                                                 std::type_index type) const {
    if (type == typeid(Sprite)) {
        // Art on disk first, then the picture table; a placeholder only for an address neither
        // knows.
        if (IsImage(address)) {
            auto file = FileFor(address);
            // A refused image address fails the load; it does not fall through to a placeholder.
            if (!file) throw std::runtime_error("Invalid asset address \"" + address + "\"");
            if (std::filesystem::is_regular_file(*file))
                return std::const_pointer_cast<Sprite>(SpriteFactory::Decode(*file, address));
        }
        if (SpritePtr picture = app_.Service<PictureBook>().Picture(address))
            return std::const_pointer_cast<Sprite>(picture);
        if (IsImage(address)) {
            // insert reports true only the first time, so each address is logged once.
            if (placeholdersSaid_.insert(address).second)
                Log::Info("No picture for {}: it draws as a placeholder", address);
            return std::const_pointer_cast<Sprite>(SpriteFactory::Placeholder(address));
        }
    }
    if (type == typeid(AudioClip) && IsSound(address)) {
        auto file = FileFor(address);
        if (file && std::filesystem::is_regular_file(*file))
            return AudioClip::LoadWav(*file, Prefab::NameOf(address));
    }
    // Acquire turns null into the unknown address error, which is also how a missing sound file
    // ends.
    return nullptr;
}

std::shared_ptr<void> AssetRegistry::Acquire(const std::string& address, std::type_index type) {
    // The type is part of the key, so one address loaded as two types has two entries with
    // separate counts.
    Key key{address, type};
    if (auto it = loaded_.find(key); it != loaded_.end()) {
        ++it->second.refs;
        return it->second.asset;
    }
    std::shared_ptr<void> asset;
    // A registered address wins over files and pictures, and a type mismatch throws without trying
    // them.
    if (auto it = providers_.find(address); it != providers_.end()) {
        if (it->second.type != type)
            throw std::runtime_error("Asset \"" + address + "\" is not of the requested type");
        asset = it->second.make();
        if (!asset) throw std::runtime_error("Asset \"" + address + "\" could not be made");
    } else {
        asset = MakeBuiltIn(address, type);
        if (!asset) throw std::runtime_error("Unknown asset address \"" + address + "\"");
    }
    // Stored only once the asset exists, so a failed load leaves no entry and a later request
    // tries again.
    loaded_.emplace(key, Loaded{asset, 1});
    return asset;
}

void AssetRegistry::Unref(const std::string& address, std::type_index type) {
    auto it = loaded_.find(Key{address, type});
    if (it == loaded_.end()) return;
    // This drops the registry's own pointer; the asset lives on while someone else still shares
    // it.
    if (--it->second.refs <= 0) loaded_.erase(it);
}

void AssetRegistry::Resolve(const std::shared_ptr<AssetOperation>& shared) {
    AssetOperation& op = *shared;
    if (op.done()) return;
    if (op.released) {
        // Released before it ended: it ends without taking a reference.
        op.status = AssetStatus::Failed;
        op.error = LoadError("The load of \"" + op.address + "\" was released before it ended");
    } else {
        try {
            op.asset = Acquire(op.address, op.type);
            // Set straight after Acquire, so the catch block knows whether there is a reference to
            // give back.
            op.counted = true;
            if (op.instantiate) {
                // Without this test the object would be built with no parent, as a null parent is
                // valid for Instantiate.
                if (op.hadParent && !op.parent)
                    throw std::runtime_error("The parent of \"" + op.address +
                                             "\" was destroyed before it was built");
                auto prefab = std::static_pointer_cast<Prefab>(op.asset);
                GameObject* go = prefab->Instantiate(op.parent.get());
                op.instance = Ref<GameObject>(go);
                // Lets ReleaseInstance find the operation from the object alone, and keeps the
                // operation alive even when the caller drops the handle.
                instances_[go->GetInstanceID()] = shared;
            }
            op.status = AssetStatus::Succeeded;
        } catch (...) {
            if (op.counted) {
                Unref(op.address, op.type);
                op.counted = false;
            }
            op.asset.reset();
            op.status = AssetStatus::Failed;
            op.error = std::current_exception();
        }
    }
    // The status is already set, so callbacks see a finished load. Moving them out also ends the
    // cycle in which the operation owns callbacks whose handles own the operation.
    auto callbacks = std::move(op.completed);
    op.completed.clear();
    for (auto& fn : callbacks) {
        // A callback that throws a std::exception is logged and the remaining ones still run.
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error("Asset completion of {} failed: {}", op.address, e.what());
        }
    }
}

void AssetRegistry::Release(AssetOperation& op) {
    if (op.released) {
        Log::Error("Asset handle of {} was already released", op.address);
        return;
    }
    // Set before the object is destroyed, so a nested release of the same operation stops at the
    // check above.
    op.released = true;
    if (op.instantiate && op.instance) {
        GameObject* go = op.instance.get();
        instances_.erase(go->GetInstanceID());
        Destroy(go);
    }
    if (op.counted) {
        Unref(op.address, op.type);
        op.counted = false;
    }
}

bool AssetRegistry::ReleaseInstance(GameObject* instance) {
    if (!instance) return false;
    auto it = instances_.find(instance->GetInstanceID());
    if (it == instances_.end()) return false;
    // A copy, because Release erases the map entry that the iterator points to.
    auto op = it->second;
    Release(*op);
    return true;
}

void AssetRegistry::ReleaseWith(const std::shared_ptr<AssetOperation>& op, Object* owner) {
    if (!owner) throw std::invalid_argument("An asset owner cannot be null");
    // Only noted here; OnFrame releases the operation when it finds the owner gone, so up to a
    // frame may pass.
    owned_.emplace_back(Ref<Object>(owner), op);
}

// Adds up the entries of all types under the address: two references as one type and one as
// another give 3. An address that is not loaded gives 0.
int AssetRegistry::ReferenceCount(const std::string& address) const {
    int refs = 0;
    for (const auto& [key, loaded] : loaded_)
        if (key.first == address) refs += loaded.refs;
    return refs;
}

}  // namespace engine
