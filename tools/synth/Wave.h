#pragma once
#include <cstddef>
#include <vector>

namespace synth {

// A mono sound being built, at 44.1 kHz. A loop has a fixed length and whatever
// runs past its end wraps round to its start, so the loop joins without a seam;
// a one-shot grows to fit what is added to it.
class Wave {
  public:
    static constexpr int Rate = 44100;

    static Wave OneShot() { return Wave(0, false); }
    static Wave Loop(double seconds);

    void Add(std::size_t index, float value);
    // The gain that brings the peak to `peakDb` dBFS, applied.
    void Normalize(double peakDb);
    // Short fades at both ends, against clicks; a loop needs none.
    void FadeEdges(double inSeconds, double outSeconds);
    // Drops the tail once it stays below `thresholdDb` of the peak.
    void TrimSilence(double thresholdDb);
    // Mixes another one-shot in, starting at `seconds`.
    void Mix(const Wave& other, double seconds, double gain);

    bool IsLoop() const { return _loop; }
    std::size_t Size() const { return _samples.size(); }
    double Seconds() const { return static_cast<double>(_samples.size()) / Rate; }
    float Peak() const;
    const std::vector<float>& Samples() const { return _samples; }
    std::vector<float>& Samples() { return _samples; }

  private:
    Wave(std::size_t size, bool loop) : _samples(size, 0.0f), _loop(loop) {}

    std::vector<float> _samples;
    bool _loop;
};

} // namespace synth
