/*
 * Checks the two views that the recording device gives of the calls it receives. Plays is a
 * history that grows by one entry with each PlayOn, while ChannelOf shows the present state of one
 * source id, or null if it has no channel. Other audio tests judge sources through these views, so
 * a change in these rules affects them too.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

// The two paths differ, so the checks show that the device records the first one, the asset's
// name.
const AudioClip Music("sounds/GameBackground.wav", "/assets/sounds/GameBackground.wav", 10.0, 44100, 1);
const AudioClip Win("sounds/Win.wav", "/assets/sounds/Win.wav", 1.5, 44100, 1);

TEST(RecordingAudioDevice, RecordsEveryPlayWithClipGainAndLoop) {
    RecordingAudioDevice device;
    device.PlayOn(1, Music, 0.8f, true);
    device.PlayOn(2, Win, 1.0f, false);
    ASSERT_EQ(device.Plays().size(), 2u);
    EXPECT_EQ(device.Plays()[0].sourceId, 1);
    EXPECT_EQ(device.Plays()[0].clip, "sounds/GameBackground.wav");
    EXPECT_EQ(device.Plays()[0].gain, 0.8f);
    EXPECT_TRUE(device.Plays()[0].loop);
    EXPECT_EQ(device.Plays()[1].clip, "sounds/Win.wav");
    EXPECT_FALSE(device.Plays()[1].loop);
    EXPECT_EQ(device.ChannelOf(3), nullptr);
}

TEST(RecordingAudioDevice, AChannelPlaysOneClipAtATime) {
    RecordingAudioDevice device;
    device.PlayOn(1, Music, 1.0f, true);
    device.PlayOn(1, Win, 0.5f, false);
    const auto* channel = device.ChannelOf(1);
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->clip, "sounds/Win.wav");
    EXPECT_FALSE(channel->loop);
    EXPECT_EQ(channel->gain, 0.5f);
    EXPECT_TRUE(channel->playing);
    // The second play replaces the channel's state, but the history keeps both.
    EXPECT_EQ(device.Plays().size(), 2u);
}

TEST(RecordingAudioDevice, StopSetGainAndReleaseActOnTheirChannelOnly) {
    RecordingAudioDevice device;
    device.PlayOn(1, Music, 1.0f, true);
    device.PlayOn(2, Win, 1.0f, false);
    device.Stop(1);
    device.SetGain(2, 0.25f);
    // Calls for an id that never played are ignored and must not create a channel, as the null
    // lookup below confirms.
    device.SetGain(9, 0.25f);
    device.Stop(9);
    EXPECT_FALSE(device.ChannelOf(1)->playing);
    // A stopped channel still remembers its clip and gain; only Release removes it.
    EXPECT_EQ(device.ChannelOf(1)->clip, "sounds/GameBackground.wav");
    EXPECT_EQ(device.ChannelOf(1)->gain, 1.0f);
    EXPECT_TRUE(device.ChannelOf(2)->playing);
    EXPECT_EQ(device.ChannelOf(2)->gain, 0.25f);
    EXPECT_EQ(device.ChannelOf(9), nullptr);
    device.Release(2);
    EXPECT_EQ(device.ChannelOf(2), nullptr);
    EXPECT_NE(device.ChannelOf(1), nullptr);
}

TEST(RecordingAudioDevice, GainsAreClampedToZeroToOne) {
    struct Case {
        float gain, recorded;
    };
    const Case cases[] = {
        {0.3f, 0.3f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    // One device serves all the cases, so each check reads the newest history entry. PlayOn and
    // SetGain are both tried, since each must clamp, and NaN becomes 0.
    RecordingAudioDevice device;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gain);
        device.PlayOn(1, Win, c.gain, false);
        EXPECT_EQ(device.Plays().back().gain, c.recorded);
        device.SetGain(1, c.gain);
        EXPECT_EQ(device.ChannelOf(1)->gain, c.recorded);
    }
}

} // namespace
} // namespace engine
