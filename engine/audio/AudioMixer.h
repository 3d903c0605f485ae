#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// A tree of mixer groups, each with a volume in dB, and the float parameters it
// exposes by name, each driving one group's volume. A group's effective gain is
// the product of the gains on its path to the root. Nothing is ramped: a change
// takes effect at once and raises Changed, so players can re-apply their gains.
class AudioMixer {
  public:
    // A mixer holding only its root group.
    explicit AudioMixer(std::string rootGroup = "Master");

    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    AudioMixer(AudioMixer&&) = default;
    AudioMixer& operator=(AudioMixer&&) = default;

    // Adds a group under an existing one. Throws std::invalid_argument for a name
    // already taken or an unknown parent. volumeDb is clamped like SetFloat's.
    void AddGroup(const std::string& name, const std::string& parent, float volumeDb = 0.0f);
    // Exposes (or re-points) a parameter that drives a group's volume. Throws
    // std::invalid_argument for an unknown group.
    void Expose(const std::string& parameter, const std::string& group);

    // Sets an exposed parameter (dB, clamped to [-80, 0]). A name the mixer does
    // not expose changes nothing, logs nothing and returns false.
    bool SetFloat(const std::string& parameter, float dB);
    // Reads an exposed parameter; false (dB untouched) when the name is not exposed.
    bool GetFloat(const std::string& parameter, float& dB) const;

    // Sets a group's volume directly (dB, clamped) and raises Changed; throws
    // MissingObjectError for an unknown group.
    void SetGroupVolume(const std::string& group, float dB);

    bool HasGroup(const std::string& group) const;
    const std::string& RootGroup() const { return _groups.front().name; }
    // Throws MissingObjectError for an unknown group.
    float GroupVolume(const std::string& group) const;
    // Linear gain of a group through all its ancestors. An empty name is the
    // mixer's bypass (gain 1); an unknown one throws MissingObjectError.
    float EffectiveGain(const std::string& group) const;

    std::vector<std::string> Groups() const;     // in the order they were added
    std::vector<std::string> Parameters() const; // sorted by name

    // Raised after every volume change: SetFloat of an exposed name, SetGroupVolume.
    Event<> Changed;

  private:
    struct Group {
        std::string name;
        std::size_t parent; // npos for the root
        float volumeDb;
    };
    static constexpr std::size_t NoParent = static_cast<std::size_t>(-1);

    std::size_t IndexOf(const std::string& group) const;

    std::vector<Group> _groups;
    std::unordered_map<std::string, std::size_t> _groupIndex;
    std::unordered_map<std::string, std::size_t> _parameters; // name -> group index
};

} // namespace engine
