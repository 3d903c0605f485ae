/*
 * Builds a complete sound scene in memory for the sound tests. Constructing a SoundsWorld
 * registers the components, writes clips, mixer and catalogue as files, and installs a recording
 * audio device; Load then turns JSON objects into the active scene. StorageObjects supplies the
 * usual storage, its four channels and an installer that offers the storage for injection. The
 * accessors look things up in the current scene on each call, so they need a Load first.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/app/Platform.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/platform/locale/FakeLocaleBridge.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/Sounds/SoundsStorage.h"
#include "support/SilentWav.h"
#include "support/TestWorld.h"

namespace sounds_test {

// Registers the scene's SoundsStorage for injection, as the scene installer does.
class SoundsTestInstaller : public engine::Component, public engine::IInstaller {
  public:
    // The reference is filled from the "_soundsStorage" field, which StorageObjects sets to the
    // object named "Sounds".
    void InstallBindings(engine::ContainerBuilder& builder) override {
        builder.RegisterInstance(_storage.Get());
    }
    void Fields(engine::FieldVisitor& v) override { engine::Field(v, "_soundsStorage", _storage); }

  private:
    engine::Ref<game::SoundsStorage> _storage;
};

// The four channels as the two play scenes wire them, under one mixer.
inline std::string StorageObjects(const std::string& storageExtra = "") {
    // The output is a mixer group name, not an object: the child "Music" plays into the group
    // "Sounds", while the other three use groups of their own name.
    auto source = [](const char* name, const char* output, bool loop) {
        return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "AudioSource", "fields": {
                 "mixer": "audio/AudioMixer.json", "output": ")" +
               output + R"(", "loop": )" + (loop ? "true" : "false") + "}}]}";
    };
    return R"({"name": "Installer", "components": [{"type": "SoundsTestInstaller",
               "fields": {"_soundsStorage": "Sounds"}}]},
             {"name": "Sounds", "components": [{"type": "SoundsStorage", "fields": {
               "_soundsFabric": "sounds/SoundsFabric.json", "_audioMixer": "audio/AudioMixer.json",
               "_audioSourceSounds": "Sounds/Music", "_audioSourceEffects": "Sounds/Effects",
               "_audioSourceUI": "Sounds/UI", "_audioSourceFX": "Sounds/FX")" +
           storageExtra + R"(}}], "children": [)" + source("Music", "Sounds", true) + "," +
           source("Effects", "Effects", false) + "," + source("UI", "UI", false) + "," +
           source("FX", "FX", false) + "]}";
}

// A world with the recording device, a fake locale bridge, a mixer and a catalogue.
class SoundsWorld {
  public:
    // The entries are pasted into the "_sounds" array, so they must be separated by commas with
    // none at the end. Registration comes first because loading a scene or asset looks its types
    // up by name.
    explicit SoundsWorld(const std::string& catalogueEntries = DefaultCatalogue()) {
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
        engine::ComponentRegistry::Register<SoundsTestInstaller>("SoundsTestInstaller");
        // A catalogue can name only clips written here. TapOnBox_2, TapOnBox_3 and Place are not
        // in the default catalogue; they are there for tests that refer to them.
        for (const char* clip : {"MainMenuBackground", "GameBackground", "ButtonUI", "TapOnBox", "TapOnBox_2",
                                 "TapOnBox_3", "TakeItem", "PutOnItem", "OnRoomItem", "Win", "Lose", "Place"})
            t.files.Write(std::string("sounds/") + clip + ".wav", testing_support::SilentWav());
        // UI and FX hang under Effects, so EffectsVolume governs three of the channels,
        // SoundsVolume only the music, and MasterVolume all four.
        t.files.Write("audio/Mixer.json", R"({
          "groups": [{"name": "Master"}, {"name": "Sounds", "parent": "Master"},
                     {"name": "Effects", "parent": "Master"}, {"name": "UI", "parent": "Effects"},
                     {"name": "FX", "parent": "Effects"}],
          "parameters": [{"name": "MasterVolume", "group": "Master"}, {"name": "SoundsVolume", "group": "Sounds"},
                         {"name": "EffectsVolume", "group": "Effects"}]})");
        t.files.Write("audio/AudioMixer.json",
                      R"({"type": "AudioMixerAsset", "fields": {"definition": "audio/Mixer.json"}})");
        t.files.Write("sounds/SoundsFabric.json",
                      R"({"type": "SoundsFabric", "fields": {"_sounds": [)" + catalogueEntries + "]}}");
        // The sink captures this, so it has to be removed before the object is gone; the
        // destructor does that.
        _infoSink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Info)
                infos.emplace_back(text);
        });
    }
    ~SoundsWorld() { engine::Log::RemoveSink(_infoSink); }
    // A copy would hold the same sink id, and its destructor would remove the sink that the
    // original still uses.
    SoundsWorld(const SoundsWorld&) = delete;
    SoundsWorld& operator=(const SoundsWorld&) = delete;

    // Entry("Win", "Win") gives {"Clip": "sounds/Win.wav", "Type": "Win"}. An empty clip gives an
    // unquoted null, so the entry exists without a clip.
    static std::string Entry(const std::string& clip, const std::string& type) {
        const std::string path = clip.empty() ? "null" : "\"sounds/" + clip + ".wav\"";
        return R"({"Clip": )" + path + R"(, "Type": ")" + type + R"("})";
    }
    // Nine of the eleven kinds, each with the clip of the same name. TimeIsOver is among those
    // left out, so playing it needs an entry of its own.
    static std::string DefaultCatalogue() {
        std::string s;
        for (const char* kind : {"MainMenuBackground", "GameBackground", "ButtonUI", "TapOnBox", "TakeItem",
                                 "PutOnItem", "OnRoomItem", "Win", "Lose"})
            s += (s.empty() ? "" : ",") + Entry(kind, kind);
        return s;
    }

    void Load(const std::string& objects) { t.Load("Main", R"({"objects": [)" + objects + "]}"); }
    engine::GameObject* Find(const std::string& path) { return t.world->ActiveScene().Find(path); }
    // Both lookups are dereferenced unchecked: the object must be in the scene and carry the
    // component.
    template <class T> T& Get(const std::string& path) { return *Find(path)->GetComponent<T>(); }
    game::SoundsStorage& Storage() { return Get<game::SoundsStorage>("Sounds"); }
    // The database loads a path once, so this is the same mixer that the storage and the sources
    // use, and changes made on either side are seen by the other.
    engine::AudioMixer& Mixer() {
        return t.assets.Load<engine::AudioMixerAsset>("audio/AudioMixer.json")->Mixer();
    }
    // Starts at 1, which is neither the muted -80 nor the unmuted 0, so a read that leaves dB
    // untouched cannot pass for a real level.
    float Parameter(const char* name) {
        float dB = 1.0f;
        Mixer().GetFloat(name, dB);
        return dB;
    }
    // The clip last played on a channel ("" when none), and its gain now.
    const engine::RecordingAudioDevice::Channel* Channel(const std::string& path) {
        return device.ChannelOf(Get<engine::AudioSource>(path).SourceId());
    }
    // A channel that has stopped also gives "", even though its record still holds a clip.
    std::string ClipOn(const std::string& path) {
        const auto* c = Channel(path);
        return c && c->playing ? c->clip : "";
    }

    testing_support::TestWorld t;
    engine::RecordingAudioDevice device;
    engine::FakeLocaleBridge locale{"RU"};
    std::vector<std::string> infos;
    // The lambda runs during construction and takes the addresses of device and locale. Members
    // are built in the order of declaration and destroyed in reverse, so both must stay declared
    // above this one.
    engine::ScopedPlatform platform{[this] {
        engine::PlatformServices s = t.Services();
        s.audio = &device;
        s.locale = &locale;
        return s;
    }()};

  private:
    int _infoSink = 0;
};

} // namespace sounds_test
