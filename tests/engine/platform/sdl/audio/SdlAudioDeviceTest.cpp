/*
 * Plays sound files through SDL's dummy driver, or with no working driver, and checks what the
 * device reports and records. Sounds are addressed by source id: a play decodes the clip if
 * needed, starts it on that source's channel and notes it in a record, which is kept even when
 * nothing can sound. Decoded data is tied to the identity of one device, so the later tests let
 * clips outlive their device and open a new device right after another closes.
 */
#include "engine/platform/sdl/audio/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "support/ShippedAssets.h"

namespace engine {
namespace {

// Collects log lines while it lives.
class LogLines {
  public:
    // The sink writes to _lines through this object, so _lines must exist before the sink is
    // added. Members are built in declared order, which is why _sink comes last.
    LogLines()
        : _sink(Log::AddSink([this](LogLevel, std::string_view text) { _lines.emplace_back(text); })) {}
    ~LogLines() { Log::RemoveSink(_sink); }
    int Containing(const std::string& part) const {
        // Counts lines, not occurrences: a line that holds the part twice adds one.
        int n = 0;
        for (const std::string& line : _lines)
            n += line.find(part) != std::string::npos ? 1 : 0;
        return n;
    }

  private:
    std::vector<std::string> _lines;
    int _sink;
};

std::shared_ptr<AudioClip> Sound(const std::string& path) {
    // The relative path is also passed as the clip's name, the one that shows up in the record.
    return AudioClip::FromFile((testing_support::ShippedAssets() / path).string(), path);
}

SdlAudioDevice::Options Driver(const std::string& name) {
    SdlAudioDevice::Options options;
    options.driver = name;
    return options;
}

TEST(SdlAudioDevice, WithoutAnAudioDeviceItSaysSoOnceAndRecordsLikeTheRecordingDevice) {
    LogLines log;
    SdlAudioDevice device(Driver("no-such-driver"));
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(log.Containing("No audio device"), 1);

    const auto clip = Sound("sounds/Win.wav");
    device.Decode(*clip);
    // Without an open device the clip gets no decoded data, yet the calls below are still
    // recorded.
    EXPECT_EQ(clip->Handle(device.Identity()), nullptr);
    device.PlayOn(3, *clip, 0.5f, true);
    EXPECT_FALSE(device.IsPlaying(3));
    ASSERT_NE(device.Record().ChannelOf(3), nullptr);
    EXPECT_EQ(device.Record().ChannelOf(3)->clip, "sounds/Win.wav");
    device.SetGain(3, 0.2f);
    device.Stop(3);
    // Stop keeps the channel's entry along with its last gain; Release is what removes it.
    EXPECT_EQ(device.Record().ChannelOf(3)->gain, 0.2f);
    EXPECT_FALSE(device.Record().ChannelOf(3)->playing);
    device.Release(3);
    EXPECT_EQ(device.Record().ChannelOf(3), nullptr);
}

class SdlAudioDeviceOpen : public ::testing::Test {
  protected:
    // The device is opened when the fixture is built, anew for each test. Skipping here keeps the
    // test body from running without it.
    void SetUp() override {
        if (!_device.IsOpen())
            GTEST_SKIP() << "SDL's dummy audio driver did not open";
    }
    SdlAudioDevice _device{Driver("dummy")};
};

TEST_F(SdlAudioDeviceOpen, PlaysLoopsUntilStoppedAndRecordsEachPlay) {
    const auto music = Sound("sounds/GameBackground.wav");
    _device.Decode(*music);
    EXPECT_NE(music->Handle(_device.Identity()), nullptr);
    _device.PlayOn(1, *music, 0.7f, true);
    EXPECT_TRUE(_device.IsPlaying(1));
    EXPECT_FALSE(_device.IsPlaying(2));
    _device.SetGain(1, 0.1f);
    EXPECT_TRUE(_device.IsPlaying(1));
    _device.Stop(1);
    EXPECT_FALSE(_device.IsPlaying(1));
    ASSERT_EQ(_device.Record().Plays().size(), 1u);
    EXPECT_TRUE(_device.Record().Plays()[0].loop);
    EXPECT_EQ(_device.Record().ChannelOf(1)->gain, 0.1f);
}

TEST_F(SdlAudioDeviceOpen, AClipThatCannotBeDecodedIsLoggedOnceAndCutsTheChannel) {
    const auto music = Sound("sounds/GameBackground.wav");
    // Building this clip does not fail; the error comes when a play needs its data.
    const AudioClip broken("sounds/Gone.wav", testing_support::ShippedAssets() / "sounds/Gone.wav", 1.0,
                           44100, 1);
    LogLines log;
    _device.PlayOn(1, *music, 1.0f, true);
    _device.PlayOn(1, broken, 1.0f, true);
    _device.PlayOn(1, broken, 1.0f, true);
    EXPECT_FALSE(_device.IsPlaying(1));
    EXPECT_EQ(log.Containing("Cannot decode audio clip 'sounds/Gone.wav'"), 1);
    // The two failed plays are recorded as well: one of the music and two of the broken clip make
    // three.
    EXPECT_EQ(_device.Record().Plays().size(), 3u);
}

TEST_F(SdlAudioDeviceOpen, EverySourceGetsItsOwnChannelAndReleaseFreesIt) {
    const auto music = Sound("sounds/MainMenuBackground.wav");
    constexpr int Sources = 20; // more than the channels allocated up front
    for (int id = 0; id < Sources; ++id)
        _device.PlayOn(id, *music, 0.0f, true);
    for (int id = 0; id < Sources; ++id)
        EXPECT_TRUE(_device.IsPlaying(id)) << id;
    _device.Release(4);
    EXPECT_FALSE(_device.IsPlaying(4));
    // A new source after a release must find a channel without disturbing the others, such as
    // source 5.
    _device.PlayOn(100, *music, 0.0f, true);
    EXPECT_TRUE(_device.IsPlaying(100));
    EXPECT_TRUE(_device.IsPlaying(5));
}

TEST(SdlAudioDevice, ADecodedClipMayOutliveItsDevice) {
    const auto clip = Sound("sounds/Win.wav");
    {
        SdlAudioDevice device(Driver("dummy"));
        device.Decode(*clip);
        device.PlayOn(1, *clip, 1.0f, true);
    }
    SdlAudioDevice next(Driver("dummy"));
    // The data decoded for the first device is not offered to the next one, so the play below has
    // to decode the clip again.
    EXPECT_EQ(clip->Handle(next.Identity()), nullptr);
    next.PlayOn(1, *clip, 1.0f, false);
    // Compared with IsOpen, so the check also holds where the dummy driver does not open.
    EXPECT_EQ(next.IsPlaying(1), next.IsOpen());
}

// Closing must not sit out SDL's drain of the (silent) output: two buffers' length, here
// 2 x 8192 samples at 44.1 kHz, about 370 ms.
TEST(SdlAudioDevice, ClosingDoesNotWaitForTheOutputToDrain) {
    SdlAudioDevice::Options options = Driver("dummy");
    options.chunkSize = 8192;
    auto device = std::make_unique<SdlAudioDevice>(options);
    if (!device->IsOpen())
        GTEST_SKIP() << "SDL's dummy audio driver did not open";
    const auto clip = Sound("sounds/Win.wav");
    // Looped, so the sound is still playing when the device closes.
    device->PlayOn(1, *clip, 1.0f, true);
    // Loading and starting the clip come before this, so just the closing is timed.
    const auto start = std::chrono::steady_clock::now();
    device.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
}

// A device made while the last one is still closing waits for it, then works as usual; so does
// a clip freed meanwhile.
TEST(SdlAudioDevice, ADeviceMadeWhileTheLastIsClosingOpensAndPlays) {
    auto clip = Sound("sounds/Win.wav");
    for (int round = 0; round < 3; ++round) {
        {
            SdlAudioDevice device(Driver("dummy"));
            device.Decode(*clip);
            device.PlayOn(1, *clip, 1.0f, true);
        }
        clip = Sound("sounds/Win.wav"); // frees the old chunk while its device closes
        // This device closes at the end of the round, so from the second round on the first device
        // also opens right behind a closing one.
        SdlAudioDevice next(Driver("dummy"));
        next.PlayOn(2, *clip, 1.0f, true);
        EXPECT_EQ(next.IsPlaying(2), next.IsOpen()) << round;
    }
}

} // namespace
} // namespace engine
