#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioMixer.h"

namespace engine {

// Reads a mixer definition (assets/audio/Mixer.json):
//   { "groups": [ { "name": "Master" },
//                 { "name": "Sounds", "parent": "Master", "volume": 0 } ],
//     "parameters": [ { "name": "SoundsVolume", "group": "Sounds" } ] }
// The first group is the root and has no parent; every other one names a parent
// listed before it. "volume" (dB, -80..0) is optional and defaults to 0. Any
// fault throws DataError "<file>: <field path>: <what is wrong>".
class AudioMixerLoader {
  public:
    static AudioMixer Load(const std::filesystem::path& file);
    // fileName is only used in error messages.
    static AudioMixer Parse(std::string_view json, const std::string& fileName);
    // The same on a document already parsed.
    static AudioMixer FromJson(const nlohmann::json& root, const std::string& fileName);
};

} // namespace engine
