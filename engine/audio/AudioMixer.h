#pragma once
// A tree of mixer groups under "Master", with named parameters exposed to code that set a
// group's volume in decibels (as "musicVol" and "sfxVol" drive the music and effect groups).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
  public:
    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::string& name() const { return name_; }
    const std::shared_ptr<AudioMixerGroup>& master() const { return groups_.front(); }
    // Under `parent`, or under the master group; throws for a name already taken.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name,
                                              std::shared_ptr<AudioMixerGroup> parent = nullptr);
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

    // `parameter` then reads and writes the volume of `group` (of this mixer).
    void ExposeVolume(std::string parameter, std::shared_ptr<AudioMixerGroup> group);
    // False (and nothing changes) for a parameter that is not exposed.
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;
    std::vector<std::string> ExposedParameters() const;

  private:
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> exposed_;
};

}  // namespace engine
