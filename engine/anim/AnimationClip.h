#pragma once
// An animation clip as the state machine sees it: a name, a length, whether it loops, and the
// named events its play head fires on the way.
#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
    float time = 0;            // seconds into the clip
    std::string functionName;  // dispatched by name to the animator's object
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;
};

}  // namespace engine
