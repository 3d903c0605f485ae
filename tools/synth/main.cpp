// Writes the game's sounds: synth [output folder, default assets/sounds].
// Every run writes the same bytes, so the files can be rebuilt and compared.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "Effects.h"
#include "Music.h"
#include "WavFile.h"

namespace {

// Pairs an output file name with the function that renders its sound. std::function lets plain
// functions and lambdas sit in one table.
struct Recipe {
    const char* file;
    std::function<synth::Wave()> make;
};

// Sounds are rendered and written in this order. The lambdas bind an argument, so one effect
// function yields several variants under different file names.
const Recipe Recipes[] = {
    {"MainMenuBackground.wav", synth::Music::MainMenu},
    {"GameBackground.wav", synth::Music::Level},
    {"ButtonUI.wav", synth::Effects::ButtonUI},
    {"TapOnBox.wav", [] { return synth::Effects::TapOnBox(1.0); }},
    {"TapOnBox_2.wav", [] { return synth::Effects::TapOnBox(0.9); }},
    {"TapOnBox_3.wav", [] { return synth::Effects::TapOnBox(1.12); }},
    {"TapOnBuster.wav", synth::Effects::TapOnBuster},
    {"TakeItem.wav", [] { return synth::Effects::TakeItem(1.0); }},
    {"TakeItem_2.wav", [] { return synth::Effects::TakeItem(1.15); }},
    {"PutOnItem.wav", synth::Effects::PutOnItem},
    {"OnRoomItem.wav", synth::Effects::OnRoomItem},
    {"Win.wav", synth::Effects::Win},
    {"Lose.wav", synth::Effects::Lose},
    {"TimeIsOver.wav", synth::Effects::TimeIsOver},
};

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "assets/sounds";
    std::error_code error;
    // The error_code overload reports failure without throwing. The code is not examined here,
    // because a folder that could not be made shows up as a failed Write below.
    std::filesystem::create_directories(folder, error);
    std::size_t total = 0;
    for (const Recipe& recipe : Recipes) {
        const synth::Wave wave = recipe.make();
        const std::filesystem::path file = folder / recipe.file;
        // The first failure ends the run with exit code 1; files written before it stay in place.
        if (!synth::WavFile::Write(file, wave)) {
            std::fprintf(stderr, "synth: cannot write %s\n", file.string().c_str());
            return 1;
        }
        // Must match the layout WavFile writes: a 44-byte header and two bytes a sample, so one
        // second takes 88244 bytes.
        const std::size_t bytes = 44 + wave.Size() * 2;
        total += bytes;
        std::printf("%-24s %6.2f s %8zu bytes\n", recipe.file, wave.Seconds(), bytes);
    }
    std::printf("%zu files, %zu bytes in all\n", std::size(Recipes), total);
    return 0;
}
