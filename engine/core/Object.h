#pragma once
// Base of everything that lives in a scene: an instance id, a name and a destroyed flag.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
  public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Monotonic and never reused; the game passes it as the object's hash in messages.
    int64_t GetInstanceID() const { return instanceId_; }
    int64_t GetHashCode() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // True once the object is really gone (after the frame's deferred destroys).
    bool IsDestroyed() const { return destroyed_; }
    // True from the Destroy call on, while the object still lives until the frame ends.
    bool IsDestroyPending() const { return destroyPending_ || destroyed_; }

  protected:
    Object();
    explicit Object(std::string name);

  private:
    friend class World;
    int64_t instanceId_;
    std::string name_;
    bool destroyed_ = false;
    bool destroyPending_ = false;
};

}  // namespace engine
