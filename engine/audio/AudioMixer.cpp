/*
 * Stores the mixer's groups in one vector and refers to them by index, both from a child to its
 * parent and from the name and parameter maps. Groups are only ever appended, so an index stays
 * valid as more are added. Volumes are clamped on entry and kept in dB; EffectiveGain converts
 * them when asked. SetFloat and SetGroupVolume raise Changed after storing, so a listener reads
 * the new value.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/Decibels.h"
#include "engine/core/Errors.h"

namespace engine {

AudioMixer::AudioMixer(std::string rootGroup) {
    // The map copies the name first, because the next line moves it away.
    _groupIndex.emplace(rootGroup, 0);
    _groups.push_back({std::move(rootGroup), NoParent, Decibels::Full});
}

void AudioMixer::AddGroup(const std::string& name, const std::string& parent, float volumeDb) {
    if (_groupIndex.count(name) != 0)
        throw std::invalid_argument("Mixer group already exists: '" + name + "'");
    const auto parentIt = _groupIndex.find(parent);
    if (parentIt == _groupIndex.end())
        throw std::invalid_argument("Unknown parent mixer group: '" + parent + "'");
    // Parents always exist before their children, so the groups can never form a cycle.
    _groupIndex.emplace(name, _groups.size());
    _groups.push_back({name, parentIt->second, Decibels::Clamp(volumeDb)});
}

void AudioMixer::Expose(const std::string& parameter, const std::string& group) {
    const auto it = _groupIndex.find(group);
    if (it == _groupIndex.end())
        throw std::invalid_argument("Unknown mixer group: '" + group + "'");
    // Exposing a name again overwrites its target. Group volumes stay as they are, and several
    // names may drive one group.
    _parameters[parameter] = it->second;
}

bool AudioMixer::SetFloat(const std::string& parameter, float dB) {
    const auto it = _parameters.find(parameter);
    if (it == _parameters.end())
        return false;
    _groups[it->second].volumeDb = Decibels::Clamp(dB);
    Changed.Invoke();
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& dB) const {
    const auto it = _parameters.find(parameter);
    if (it == _parameters.end())
        return false;
    dB = _groups[it->second].volumeDb;
    return true;
}

bool AudioMixer::HasGroup(const std::string& group) const {
    return _groupIndex.count(group) != 0;
}

std::size_t AudioMixer::IndexOf(const std::string& group) const {
    const auto it = _groupIndex.find(group);
    if (it == _groupIndex.end())
        throw MissingObjectError("Mixer group not found: '" + group + "'");
    return it->second;
}

void AudioMixer::SetGroupVolume(const std::string& group, float dB) {
    _groups[IndexOf(group)].volumeDb = Decibels::Clamp(dB);
    Changed.Invoke();
}

float AudioMixer::GroupVolume(const std::string& group) const {
    return _groups[IndexOf(group)].volumeDb;
}

float AudioMixer::EffectiveGain(const std::string& group) const {
    if (group.empty())
        return 1.0f;
    float gain = 1.0f;
    // Each parent has a smaller index than its child, so the walk ends at the root's NoParent.
    // Gains of 0.5, 0.8 and 1 on the path give 0.4.
    for (std::size_t i = IndexOf(group); i != NoParent; i = _groups[i].parent) {
        gain *= Decibels::ToGain(_groups[i].volumeDb);
    }
    return gain;
}

std::vector<std::string> AudioMixer::Groups() const {
    std::vector<std::string> names;
    names.reserve(_groups.size());
    for (const Group& g : _groups)
        names.push_back(g.name);
    return names;
}

std::vector<std::string> AudioMixer::Parameters() const {
    std::vector<std::string> names;
    names.reserve(_parameters.size());
    for (const auto& [name, group] : _parameters)
        names.push_back(name);
    // The map has no defined order, so sorting is what makes the list repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace engine
