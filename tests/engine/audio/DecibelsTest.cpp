/*
 * Checks the dB conversions at the edges of their range, where levels from -80 down and NaN become
 * silence and levels above 0 become full volume.
 */
#include "engine/audio/Decibels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

TEST(Decibels, ToGainIsTenToTheTwentiethWithSilenceAtMinusEightyAndNoBoost) {
    struct Case {
        float dB;
        float gain;
    };
    // Between the ends the gain is 10^(dB/20), so -40 gives 0.01. At -79.9 it is still about
    // 0.0001, then it drops to exactly 0 at -80.
    const Case cases[] = {
        {0.0f, 1.0f},         {-6.0206f, 0.5f}, {-20.0f, 0.1f},  {-40.0f, 0.01f},
        {-79.9f, 1.0116e-4f}, {-80.0f, 0.0f},   {-100.0f, 0.0f}, {-Inf, 0.0f},
        {10.0f, 1.0f},        {Inf, 1.0f},      {NaN, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dB);
        const float gain = Decibels::ToGain(c.dB);
        // The two ends must be exact. Between them the tolerance is relative, since a fixed one
        // suited to 0.5 could swallow a gain of 0.0001.
        if (c.gain == 0.0f || c.gain == 1.0f) {
            EXPECT_EQ(gain, c.gain);
        } else {
            EXPECT_NEAR(gain, c.gain, c.gain * 1e-3f);
        }
    }
}

TEST(Decibels, ClampKeepsLevelsBetweenSilenceAndFull) {
    struct Case {
        float dB;
        float clamped;
    };
    const Case cases[] = {{-3.5f, -3.5f}, {-80.0f, -80.0f}, {-120.0f, -80.0f}, {6.0f, 0.0f}, {NaN, -80.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dB);
        EXPECT_EQ(Decibels::Clamp(c.dB), c.clamped);
    }
}

} // namespace
} // namespace engine
