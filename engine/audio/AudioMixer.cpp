/*
 * Builds a mixer and its groups, and maps parameter names to groups so a caller can change a level
 * without holding the group. The mixer owns its groups, while each group points back weakly, so
 * the two don't keep each other alive. Membership is tested through that back pointer wherever a
 * group is passed in.
 */
#include "engine/audio/AudioMixer.h"

#include <stdexcept>

namespace engine {

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    std::shared_ptr<AudioMixer> mixer(new AudioMixer(std::move(name)));
    // The master needs a pointer to its mixer, so it is added once the shared_ptr exists. It must
    // stay first, because master() returns groups_.front().
    mixer->groups_.push_back(std::make_shared<AudioMixerGroup>("Master", mixer, nullptr));
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name,
                                                      std::shared_ptr<AudioMixerGroup> parent) {
    if (FindGroup(name)) throw std::invalid_argument("Mixer group " + name + " already exists");
    // A parent whose mixer is gone locks to null and is refused too.
    if (parent && parent->mixer().get() != this)
        throw std::invalid_argument("Mixer group " + name + " needs a parent of the same mixer");
    auto group = std::make_shared<AudioMixerGroup>(std::move(name), weak_from_this(),
                                                   parent ? parent : master());
    groups_.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& g : groups_)
        if (g->name() == name) return g;
    return nullptr;
}

void AudioMixer::ExposeVolume(std::string parameter, std::shared_ptr<AudioMixerGroup> group) {
    if (!group || group->mixer().get() != this)
        throw std::invalid_argument("Parameter " + parameter + " needs a group of this mixer");
    // Exposing a name again redirects it to the new group.
    exposed_.insert_or_assign(std::move(parameter), std::move(group));
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    it->second->SetVolumeDb(value);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    value = it->second->volumeDb();
    return true;
}

std::vector<std::string> AudioMixer::ExposedParameters() const {
    std::vector<std::string> out;
    for (const auto& [name, group] : exposed_) out.push_back(name);
    return out;
}

}  // namespace engine
