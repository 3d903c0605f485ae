/*
 * Turns a JSON mixer definition into an AudioMixer and rejects fields it does not know. Load reads
 * a file and hands its text to Parse, which hands the parsed JSON to FromJson, where the mixer is
 * built. Groups come before parameters, since a parameter names a group that must already exist.
 * The Reader helper carries the file name, so each DataError it throws tells the file, the field's
 * path and the fault.
 */
#include "engine/audio/AudioMixerLoader.h"

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/Decibels.h"
#include "engine/core/Errors.h"
#include "engine/data/JsonFile.h"

namespace engine {
namespace {

using nlohmann::json;

struct Reader {
    const std::string& file;

    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw DataError(file + ": " + field + ": " + what);
    }

    const json& List(const json& root, const char* key) const {
        const auto it = root.find(key);
        if (it == root.end())
            Fail(key, "missing");
        if (!it->is_array())
            Fail(key, "must be a list");
        return *it;
    }

    // Also proves that the entry is an object, so it is called before Text or Volume looks up keys
    // in it. A misspelt key such as "volum" becomes an error instead of being silently ignored.
    void OnlyKeys(const json& entry, const std::string& path, std::initializer_list<const char*> keys) const {
        if (!entry.is_object())
            Fail(path, "must be an object");
        for (const auto& item : entry.items()) {
            bool known = false;
            for (const char* k : keys)
                known = known || item.key() == k;
            if (!known)
                Fail(path, "unknown field '" + item.key() + "'");
        }
    }

    std::string Text(const json& entry, const std::string& path, const char* key) const {
        const auto it = entry.find(key);
        const std::string field = path + "." + key;
        if (it == entry.end())
            Fail(field, "missing");
        // An empty group name would clash with AudioMixer::EffectiveGain, where it stands for the
        // bypass.
        if (!it->is_string() || it->get_ref<const std::string&>().empty())
            Fail(field, "must be a non-empty text");
        return it->get<std::string>();
    }

    float Volume(const json& entry, const std::string& path) const {
        const auto it = entry.find("volume");
        if (it == entry.end())
            return Decibels::Full;
        if (!it->is_number())
            Fail(path + ".volume", "must be a number (dB)");
        const double dB = it->get<double>();
        // Out-of-range volumes are rejected here, although the mixer itself would clamp them. The
        // negated test would refuse NaN as well.
        if (!(dB >= Decibels::Silence && dB <= Decibels::Full))
            Fail(path + ".volume", "must be between -80 and 0 dB");
        return static_cast<float>(dB);
    }
};

std::string At(const char* list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

AudioMixer ReadGroups(const Reader& r, const json& groups) {
    // Checked before groups[0] is touched, which is undefined on an empty const list.
    if (groups.empty())
        r.Fail("groups", "must hold at least the root group");
    const std::string rootPath = At("groups", 0);
    r.OnlyKeys(groups[0], rootPath, {"name", "volume"});
    AudioMixer mixer(r.Text(groups[0], rootPath, "name"));
    mixer.SetGroupVolume(mixer.RootGroup(), r.Volume(groups[0], rootPath));
    // Parents must be listed first: with "Master" and "Music" at indexes 0 and 1, the entry at
    // index 2 may name either as its parent, but not the one at index 3.
    for (std::size_t i = 1; i < groups.size(); ++i) {
        const std::string path = At("groups", i);
        r.OnlyKeys(groups[i], path, {"name", "parent", "volume"});
        const std::string name = r.Text(groups[i], path, "name");
        // Asked before AddGroup, whose std::invalid_argument would carry neither the file nor the
        // entry's path.
        if (mixer.HasGroup(name))
            r.Fail(path + ".name", "group '" + name + "' is listed twice");
        if (groups[i].find("parent") == groups[i].end())
            r.Fail(path + ".parent", "missing (only the first group is the root)");
        const std::string parent = r.Text(groups[i], path, "parent");
        if (!mixer.HasGroup(parent))
            r.Fail(path + ".parent", "no group '" + parent + "' is listed before it");
        mixer.AddGroup(name, parent, r.Volume(groups[i], path));
    }
    return mixer;
}

void ReadParameters(const Reader& r, const json& parameters, AudioMixer& mixer) {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const std::string path = At("parameters", i);
        r.OnlyKeys(parameters[i], path, {"name", "group"});
        const std::string name = r.Text(parameters[i], path, "name");
        float unused = 0.0f;
        // GetFloat serves only as an existence test here; without it, Expose would silently
        // re-point a name listed twice.
        if (mixer.GetFloat(name, unused))
            r.Fail(path + ".name", "parameter '" + name + "' is listed twice");
        const std::string group = r.Text(parameters[i], path, "group");
        if (!mixer.HasGroup(group))
            r.Fail(path + ".group", "no group '" + group + "'");
        mixer.Expose(name, group);
    }
}

} // namespace

AudioMixer AudioMixerLoader::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw DataError(file.string() + ": cannot open file");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

AudioMixer AudioMixerLoader::Parse(std::string_view json, const std::string& fileName) {
    return FromJson(JsonFile::Parse(json, fileName), fileName);
}

AudioMixer AudioMixerLoader::FromJson(const nlohmann::json& root, const std::string& fileName) {
    // The reader keeps a reference to fileName, so it must not outlive this call.
    const Reader r{fileName};
    if (!root.is_object())
        r.Fail("(top)", "must be an object");
    r.OnlyKeys(root, "(top)", {"groups", "parameters"});
    AudioMixer mixer = ReadGroups(r, r.List(root, "groups"));
    // The parameters list must be present, but it may be empty.
    ReadParameters(r, r.List(root, "parameters"), mixer);
    return mixer;
}

} // namespace engine
