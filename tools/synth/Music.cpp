/*
 * Renders two four-bar loops from tables of chords and melody notes. Positions are written in
 * beats and turned into seconds by the song's beat length, so that one number sets both the tempo
 * and the loop length. Each piece layers pad, bass, marimba and melody onto the loop, then adds
 * reverb, and normalises last because the layers and the reverb all change the peak.
 */
#include "Music.h"

#include <array>
#include <vector>

#include "Biquad.h"
#include "Noise.h"
#include "Reverb.h"
#include "Timbre.h"
#include "Voice.h"

namespace synth {
namespace {

constexpr int BeatsPerBar = 4;

// Pitches are MIDI notes. The pieces below index tones with 0 to 3, by beat or by pattern, so all
// four must be filled in.
struct Chord {
    int bass;
    std::array<int, 4> tones;
};

struct Note {
    double beat; // from the start of the loop
    int midi;
    double beats;
};

// A beat of 0.75 s is 60 / 0.75 = 80 BPM. Bar 2, counted from 0, then starts at 2 * 4 * 0.75 = 6
// s, and four chords make a 12 s loop.
struct Song {
    double beat; // seconds
    std::array<Chord, 4> chords;
    std::vector<Note> melody;

    double Bar(std::size_t bar) const { return static_cast<double>(bar) * BeatsPerBar * beat; }
    Wave NewLoop() const { return Wave::Loop(chords.size() * BeatsPerBar * beat); }
};

void PlayPad(Wave& w, const Song& song, double gain) {
    const Timbre pad = Timbre::Pad();
    for (std::size_t bar = 0; bar < song.chords.size(); ++bar) {
        for (int tone : song.chords[bar].tones) {
            // Released 0.4 s before the bar ends, leaving the chord time to fade as the next one
            // enters: 2.6 s of a 3 s bar.
            Voice::Play(w, pad, song.Bar(bar), Voice::Hz(tone), BeatsPerBar * song.beat - 0.4, gain);
        }
    }
}

void PlayMelody(Wave& w, const Song& song, const Timbre& timbre, double gain) {
    for (const Note& n : song.melody) {
        // Holding 85% of the written length leaves a small gap between notes, so repeated pitches
        // are heard as separate.
        Voice::Play(w, timbre, n.beat * song.beat, Voice::Hz(n.midi), n.beats * song.beat * 0.85, gain);
    }
}

// The noise is passed by reference and runs on from hat to hat, so successive hats differ; the
// filter is new for each one.
void PlayHat(Wave& w, Noise& noise, double start, double gain) {
    Biquad air = Biquad::HighPass(7000.0);
    const auto first = static_cast<std::size_t>(start * Wave::Rate);
    const int length = Wave::Rate / 16;
    for (int i = 0; i < length; ++i) {
        // Cubed below, this drops quickly: halfway through the hat's 1/16 s the level is already
        // 0.125.
        const double fade = 1.0 - static_cast<double>(i) / length;
        w.Add(first + static_cast<std::size_t>(i),
              static_cast<float>(gain * fade * fade * fade) * air.Process(noise.Next()));
    }
}

// Melodies one bar to a line: {beat from the loop's start, MIDI note, length in beats}.
const Song MenuSong{
    0.75,
    {{{48, {60, 64, 67, 71}}, {45, {57, 60, 64, 67}}, {41, {53, 57, 60, 64}}, {43, {55, 59, 62, 67}}}},
    {{0, 76, 1},
     {1.5, 79, 0.5},
     {2, 74, 1},
     {3, 72, 1},
     {4, 72, 1.5},
     {5.5, 76, 0.5},
     {6, 79, 2},
     {8, 81, 1},
     {9, 79, 0.5},
     {9.5, 76, 0.5},
     {10, 72, 2},
     {12, 74, 1.5},
     {13.5, 71, 0.5},
     {14, 74, 1},
     {15, 67, 1}},
};

// At 0.625 s a beat this is 96 BPM and a 10 s loop. The last note starts at beat 15 and lasts one,
// ending exactly with the 16 beats of the loop.
const Song LevelSong{
    0.625,
    {{{41, {53, 57, 60, 65}}, {38, {57, 62, 65, 69}}, {46, {58, 62, 65, 70}}, {48, {55, 60, 64, 67}}}},
    {{0, 81, 1},
     {1, 84, 0.5},
     {1.5, 81, 0.5},
     {2, 79, 1},
     {3, 77, 1},
     {4, 77, 1.5},
     {5.5, 76, 0.5},
     {6, 74, 2},
     {8, 74, 1},
     {9, 77, 0.5},
     {9.5, 82, 0.5},
     {10, 81, 1},
     {11, 77, 1},
     {12, 79, 1.5},
     {13.5, 76, 0.5},
     {14, 72, 1},
     {15, 76, 1}},
};

} // namespace

Wave Music::MainMenu() {
    const Song& song = MenuSong;
    Wave w = song.NewLoop();
    PlayPad(w, song, 0.09);
    const Timbre bass = Timbre::Bass();
    const Timbre marimba = Timbre::Marimba();
    for (std::size_t bar = 0; bar < song.chords.size(); ++bar) {
        const Chord& c = song.chords[bar];
        Voice::Play(w, bass, song.Bar(bar), Voice::Hz(c.bass), 1.6 * song.beat, 0.32);
        // The fifth above the root, on the bar's third beat: 48 is answered by 55.
        Voice::Play(w, bass, song.Bar(bar) + 2 * song.beat, Voice::Hz(c.bass + 7), 1.6 * song.beat, 0.24);
        // A quiet off-beat arpeggio keeps the long chords moving.
        for (int k = 0; k < BeatsPerBar; ++k) {
            const double at = song.Bar(bar) + (k + 0.5) * song.beat;
            // One chord tone per beat, an octave up, which ties the number of tones to
            // BeatsPerBar.
            Voice::Play(w, marimba, at, Voice::Hz(c.tones[static_cast<std::size_t>(k)] + 12), 0.2, 0.07);
        }
    }
    PlayMelody(w, song, Timbre::Bell(), 0.2);
    Reverb::Apply(w, 0.3);
    w.Normalize(-4.0);
    return w;
}

Wave Music::Level() {
    const Song& song = LevelSong;
    Wave w = song.NewLoop();
    PlayPad(w, song, 0.05);
    const Timbre bass = Timbre::Bass();
    const Timbre marimba = Timbre::Marimba();
    // Indexes into the chord's tones, one per half beat, so eight fill a bar. The first chord
    // gives 53, 57, 60, 65, 60, 57, 60, 57, played an octave higher.
    const std::array<std::size_t, 8> ostinato{0, 1, 2, 3, 2, 1, 2, 1};
    // Each entry is {beat in the bar, semitones above the chord's bass, length in beats}. Over a
    // bass of 41 the line is 41, 41, 48, 53, 48.
    const std::array<std::array<double, 3>, 5> bassLine{
        {{0, 0, 0.9}, {1.5, 0, 0.4}, {2, 7, 0.9}, {3, 12, 0.45}, {3.5, 7, 0.4}}};
    // Shared by all hats of the piece; its fixed seed makes each render the same.
    Noise noise(0x5EED0002u);
    for (std::size_t bar = 0; bar < song.chords.size(); ++bar) {
        const Chord& c = song.chords[bar];
        for (const auto& [beat, offset, beats] : bassLine) {
            Voice::Play(w, bass, song.Bar(bar) + beat * song.beat, Voice::Hz(c.bass + offset),
                        beats * song.beat, 0.3);
        }
        for (std::size_t k = 0; k < ostinato.size(); ++k) {
            const double at = song.Bar(bar) + static_cast<double>(k) * 0.5 * song.beat;
            // Steps on the beat are louder than those between beats.
            const double accent = k % 2 == 0 ? 0.11 : 0.07;
            Voice::Play(w, marimba, at, Voice::Hz(c.tones[ostinato[k]] + 12), 0.15, accent);
        }
        for (int k = 0; k < BeatsPerBar; ++k)
            PlayHat(w, noise, song.Bar(bar) + (k + 0.5) * song.beat, 0.06);
    }
    PlayMelody(w, song, Timbre::Keys(), 0.17);
    Reverb::Apply(w, 0.2);
    w.Normalize(-4.0);
    return w;
}

} // namespace synth
