/*
 * Checks the text scripts that drive a run, in their two stages. Script::Parse turns text into
 * commands and rejects malformed lines, and ScriptRunner then carries the commands out as
 * BeforeFrame is called once ahead of each frame. Both report trouble as a ScriptError that starts
 * with the script's name and line number, so most tests compare whole messages. The UiChecks
 * fixture runs one-line scripts against a small menu, an ads SDK and an audio mixer. The later
 * tests probe number limits, first when parsing and then when running.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/app/EngineComponents.h"
#include "engine/app/Platform.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/input/InputState.h"
#include "engine/runner/ScriptRunner.h"
#include "engine/sdk/ads/AdsSdk.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/Button.h"
#include "support/TestWorld.h"

using namespace engine;

TEST(Script, ParsesCommandsSkippingCommentsAndBlankLines) {
    const Script s =
        Script::Parse("# start\n\nwait 1.5\ntap 10 20  # a tap\nwait-scene Game 5\nquit\n", "s.txt");
    ASSERT_EQ(s.Commands().size(), 4u);
    EXPECT_EQ(s.Commands()[1].verb, "tap");
    EXPECT_EQ(s.Commands()[1].line, 4);
    EXPECT_EQ(s.Commands()[1].args, (std::vector<std::string>{"10", "20"}));
}

TEST(Script, BadLinesAreRejectedWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"wait\n", "s.txt:1: 'wait' takes 1 argument(s), got 0"},
        {"\n\njump 1\n", "s.txt:3: unknown command 'jump'"},
        {"tap ten 20\n", "s.txt:1: 'tap' expects a number, got 'ten'"},
        {"wait-scene Game soon\n", "s.txt:1: 'wait-scene' expects a number, got 'soon'"},
        {"quit now\n", "s.txt:1: 'quit' takes 0 argument(s), got 1"},
        {"expect-text\n", "s.txt:1: 'expect-text' takes 1 to 99 argument(s), got 0"},
        {"ad-fill banner no\n", "s.txt:1: 'ad-fill' expects interstitial|rewarded, got 'banner'"},
        {"ad-fill rewarded maybe\n", "s.txt:1: 'ad-fill' expects yes|no, got 'maybe'"},
        {"ad-next interstitial watched\n",
         "s.txt:1: 'ad-next' expects completed|skipped|failed, got 'watched'"},
        {"ad-close now\n", "s.txt:1: 'ad-close' takes 0 argument(s), got 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Script::Parse(c.text, "s.txt");
            // Reached only if parsing did not throw. It records a failure without throwing, so the
            // remaining cases still run.
            ADD_FAILURE() << "parsed";
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(ScriptRunner, TapPressesForOneFrameAndReleasesTheNext) {
    testing_support::TestWorld t;
    InputState input;
    // The runner gets the frame length in seconds, and an empty set of hooks when the script needs
    // nothing from outside.
    ScriptRunner runner(Script::Parse("tap 100 200\n", "s"), *t.world, input, 1.0f / 60, {});
    ASSERT_EQ(runner.BeforeFrame(), ScriptRunner::State::Running);
    EXPECT_TRUE(input.PrimaryTouchPressed());
    EXPECT_TRUE(input.PrimaryTouchPressedThisFrame());
    EXPECT_EQ(input.PrimaryTouchPosition(), (Vec2{100, 200}));
    // The second call sends the release, so one tap spans two frames and the script finishes on
    // the third call.
    ASSERT_EQ(runner.BeforeFrame(), ScriptRunner::State::Running);
    EXPECT_FALSE(input.PrimaryTouchPressed());
    EXPECT_TRUE(input.PrimaryTouchReleasedThisFrame());
    EXPECT_EQ(runner.BeforeFrame(), ScriptRunner::State::Finished);
}

TEST(ScriptRunner, WaitSceneTimesOutNamingTheLine) {
    testing_support::TestWorld t;
    InputState input;
    ScriptRunner runner(Script::Parse("wait 0.1\nwait-scene Game 0.5\n", "s"), *t.world, input, 0.1f, {});
    try {
        // At 0.1 seconds a frame the time-out is due within a few frames. The limit of 100 merely
        // ends the loop if it does not come.
        for (int i = 0; i < 100; ++i) {
            if (runner.BeforeFrame() != ScriptRunner::State::Running)
                break;
            t.world->Step(0.1f);
        }
        ADD_FAILURE() << "no time-out";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("s:2: wait-scene: timed out"), std::string::npos) << e.what();
    }
}

TEST(ScriptRunner, MissingObjectFailsTheRun) {
    testing_support::TestWorld t;
    InputState input;
    ScriptRunner runner(Script::Parse("expect-object Level/Box\n", "s"), *t.world, input, 0.1f, {});
    // The check runs in the first BeforeFrame, so the error comes from there and not from parsing.
    EXPECT_THROW(runner.BeforeFrame(), ScriptError);
}

TEST(Script, TheRestOfALineKeepsItsInnerSpacesAndDropsTheOuterOnes) {
    const Script s =
        Script::Parse("expect-text Hud/Timer   00:59  of  time \t# left\nexpect-text Hud/Empty\n", "s");
    // Rest(n) skips n arguments and returns the remaining text as written, which lets a script
    // compare text with repeated spaces. The comment and the blanks before it are gone, and with
    // nothing left the result is empty.
    EXPECT_EQ(s.Commands()[0].Rest(1), "00:59  of  time");
    EXPECT_EQ(s.Commands()[0].Rest(0), "Hud/Timer   00:59  of  time");
    EXPECT_EQ(s.Commands()[1].Rest(1), "");
}

namespace {

struct Check {
    const char* line;
    const char* error; // null: it passes
};

// A menu to check: Canvas/Panel (a panel group) holding Play (a button with a label),
// and Hidden (switched off) holding Child.
class UiChecks : public ::testing::Test {
  protected:
    UiChecks() {
        // The volume test calls this again in its own body, so repeated registration has to be
        // harmless.
        RegisterEngineComponents();
        GameObject* canvas = t.world->CreateObject("Canvas");
        GameObject* panel = t.world->CreateObject("Panel", canvas);
        group = panel->AddComponent<CanvasGroup>();
        GameObject* play = t.world->CreateObject("Play", panel);
        button = play->AddComponent<Button>();
        // The two spaces are deliberate: expect-text must tell this label from one with a single
        // space.
        play->AddComponent<Text>()->SetText("Play  now");
        // Parent() leads back from Child to Hidden, so Hidden is the one switched off. Child's own
        // switch stays on, and it is inactive only through its parent.
        t.world->CreateObject("Child", t.world->CreateObject("Hidden"))->Parent()->SetActive(false);
    }

    // The error of a one-line script, or nothing when it passes.
    std::optional<std::string> Run(const std::string& line) {
        // Each line gets a new runner, but the world, the input and the hooks are the fixture's,
        // so changes made by one line or by the test are seen by the next.
        ScriptRunner runner(Script::Parse(line + "\n", "s"), *t.world, input, 0.1f, hooks);
        try {
            // The line must finish within the first call. A command that spans frames, such as a
            // tap, would return Running and fail here.
            EXPECT_EQ(runner.BeforeFrame(), ScriptRunner::State::Finished);
            return std::nullopt;
        } catch (const ScriptError& e) {
            return std::string(e.what());
        }
    }

    void Expect(std::initializer_list<Check> checks) {
        for (const Check& c : checks) {
            SCOPED_TRACE(c.line);
            // Runs the line once and compares the whole message, so a passing line where an error
            // is expected fails as well.
            const std::optional<std::string> error = Run(c.line);
            if (!c.error)
                EXPECT_EQ(error, std::nullopt);
            else
                EXPECT_EQ(error, std::optional<std::string>(c.error));
        }
    }

    testing_support::TestWorld t;
    InputState input;
    RunnerHooks hooks;
    CanvasGroup* group = nullptr;
    Button* button = nullptr;
};

} // namespace

TEST_F(UiChecks, TextActivityAndInteractableChecksPassOrNameTheLineAndWhatWasSeen) {
    Expect({
        {"expect-text Canvas/Panel/Play Play  now", nullptr},
        {"expect-text Canvas/Panel/Play Play now",
         "s:1: expect-text: the text of 'Canvas/Panel/Play' is 'Play  now', not 'Play now'"},
        {"expect-text Canvas/Panel Play", "s:1: expect-text: no Text on 'Canvas/Panel'"},
        {"expect-text Canvas/Nothing x", "s:1: expect-text: no object at 'Canvas/Nothing' in scene Empty"},
        {"expect-active Canvas/Panel/Play", nullptr},
        {"expect-inactive Hidden/Child", nullptr},
        {"expect-inactive Hidden", nullptr},
        {"expect-active Hidden/Child",
         "s:1: expect-active: 'Hidden/Child' is inactive ('Hidden' is switched off)"},
        {"expect-active Hidden", "s:1: expect-active: 'Hidden' is inactive"},
        {"expect-inactive Canvas", "s:1: expect-inactive: 'Canvas' is active"},
        {"expect-interactable Canvas/Panel/Play", nullptr},
        {"expect-not-interactable Canvas/Panel/Play",
         "s:1: expect-not-interactable: the Button on 'Canvas/Panel/Play' is interactable"},
        {"expect-interactable Canvas/Panel", "s:1: expect-interactable: no Button on 'Canvas/Panel'"},
    });

    button->SetInteractable(false);
    Expect({
        {"expect-not-interactable Canvas/Panel/Play", nullptr},
        {"expect-interactable Canvas/Panel/Play",
         "s:1: expect-interactable: the Button on 'Canvas/Panel/Play' is not interactable"},
    });

    button->SetInteractable(true);
    // The button's own flag is on again, so only the group above it blocks it, and the error must
    // name that group.
    group->SetInteractable(false);
    Expect({
        {"expect-not-interactable Canvas/Panel/Play", nullptr},
        {"expect-interactable Canvas/Panel/Play",
         "s:1: expect-interactable: the Button on 'Canvas/Panel/Play' is not interactable (the CanvasGroup "
         "on 'Canvas/Panel' is not)"},
    });
    group->SetEnabled(false); // a disabled group does not count
    EXPECT_EQ(Run("expect-interactable Canvas/Panel/Play"), std::nullopt);
}

TEST_F(UiChecks, AdVerbsDriveTheAdsSdkAndFailWithoutAnAdOnScreenOrAnSdk) {
    // The fixture's hooks hold no ads SDK until the test sets one below.
    EXPECT_EQ(Run("ad-close"), std::optional<std::string>("s:1: ad-close: this run has no ads SDK"));

    MainThreadQueue queue;
    AdsSimulation quick;
    // Shortens the simulated delays to one frame, so that the five queue drains in drain() cover
    // them.
    quick.initDelayFrames = quick.loadDelayFrames = 1;
    AdsSdk ads(queue, quick);
    hooks.ads = &ads;
    int finished = 0, closed = 0;
    ads.Rewarded.Finished +=
        Delegate<void(const AdReward&)>::Of(&finished, [&](const AdReward&) { ++finished; });
    ads.Rewarded.Closed += Delegate<void(const AdInfo&)>::Of(&closed, [&](const AdInfo&) { ++closed; });
    auto drain = [&] {
        for (int i = 0; i < 5; ++i)
            queue.Drain();
    };
    ads.Init("0123456789abcdef0123456789abcdef0123456789abcdef", {AdType::Interstitial, AdType::Rewarded});
    drain();

    // Makes the simulated network return no rewarded ad, so the Cache call below ends with nothing
    // loaded.
    EXPECT_EQ(Run("ad-fill rewarded no"), std::nullopt);
    ads.Cache(AdType::Rewarded);
    drain();
    EXPECT_FALSE(ads.IsLoaded(AdType::Rewarded));
    EXPECT_EQ(Run("ad-fill rewarded yes"), std::nullopt);
    ads.Cache(AdType::Rewarded);
    drain();
    ASSERT_TRUE(ads.IsLoaded(AdType::Rewarded));

    // The ad is loaded but not shown yet, and both verbs need one on screen.
    EXPECT_EQ(Run("ad-finish"), std::optional<std::string>("s:1: ad-finish: no ad is on screen"));
    EXPECT_EQ(Run("ad-close"), std::optional<std::string>("s:1: ad-close: no ad is on screen"));

    ads.Show(AdShowStyle::RewardedVideo);
    // Finishing an ad gives the reward and closes it, so both counters go up.
    EXPECT_EQ(Run("ad-finish"), std::nullopt);
    drain();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(closed, 1);

    // No Cache call comes before this second show, yet it must succeed for closed to reach 2.
    ads.Show(AdShowStyle::RewardedVideo);
    EXPECT_EQ(Run("ad-close"), std::nullopt);
    drain();
    EXPECT_EQ(finished, 1); // closed early: no reward
    EXPECT_EQ(closed, 2);

    int showFailed = 0;
    ads.Interstitial.ShowFailed +=
        Delegate<void(const AdError&)>::Of(&showFailed, [&](const AdError&) { ++showFailed; });
    ads.Cache(AdType::Interstitial);
    drain();
    // Sets the outcome of the next interstitial ahead of time. The show then reports a failure and
    // leaves no ad on screen.
    EXPECT_EQ(Run("ad-next interstitial failed"), std::nullopt);
    ads.Show(AdShowStyle::Interstitial);
    drain();
    EXPECT_EQ(showFailed, 1);
    EXPECT_EQ(ads.AdOnScreen(), std::nullopt);
    EXPECT_EQ(Run("ad-next rewarded skipped"), std::nullopt);
    // With one frame on screen the ad closes by itself during the drains, without an ad-close
    // line. Its outcome is skipped, so closed rises to 3 while finished stays at 1.
    ads.Simulation().onScreenFrames = 1;
    ads.Show(AdShowStyle::RewardedVideo);
    drain();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(closed, 3);
}

TEST_F(UiChecks, VolumeCheckReadsTheSharedMixerAndNamesWhatItFound) {
    RegisterEngineComponents();
    t.files.Write("audio/Mixer.json", R"({"groups": [{"name": "Master", "volume": 0}, {"name": "Sounds",
        "parent": "Master", "volume": 0}], "parameters": [{"name": "SoundsVolume", "group": "Sounds"}]})");
    // The asset file only points to the mixer definition above by its path, so both files must
    // exist before the asset is loaded.
    t.files.Write("audio/AudioMixer.json",
                  R"({"type": "AudioMixerAsset", "fields": {"definition": "audio/Mixer.json"}})");
    // Copies the current services and replaces just the asset store. The runner is not handed one,
    // so the scoped platform must stay in place while the checks below run.
    PlatformServices services = Platform::Services();
    services.assets = &t.assets;
    ScopedPlatform platform(services);
    // The file sets the volume to 0. Reading -80 below therefore proves that the script sees this
    // same loaded mixer and not a fresh copy from the file.
    t.assets.Load<AudioMixerAsset>("audio/AudioMixer.json")->Mixer().SetFloat("SoundsVolume", -80);
    Expect({
        {"expect-volume audio/AudioMixer.json SoundsVolume -80", nullptr},
        {"expect-volume audio/AudioMixer.json SoundsVolume 0",
         "s:1: expect-volume: 'SoundsVolume' is -80.000000 dB, not 0"},
        {"expect-volume audio/AudioMixer.json EffectsVolume 0",
         "s:1: expect-volume: the mixer 'audio/AudioMixer.json' exposes no 'EffectsVolume'"},
    });
    // A failed load must reach the script as its own error with the line number. The rest of the
    // message is left open.
    EXPECT_NE(Run("expect-volume audio/None.json SoundsVolume 0")->find("s:1: expect-volume: "),
              std::string::npos);
    // A volume that is not a number is already refused by Parse, before a runner exists.
    EXPECT_THROW(Script::Parse("expect-volume audio/AudioMixer.json SoundsVolume loud\n", "s"), ScriptError);
}

namespace {

// The error a script gets when parsed, or nothing when it parses.
std::optional<std::string> ParseError(const std::string& text) {
    try {
        Script::Parse(text, "s.txt");
        return std::nullopt;
    } catch (const ScriptError& e) {
        return std::string(e.what());
    }
}

} // namespace

TEST(Script, NumbersOutsideWhatTheirArgumentMeansAreRejectedWithTheirLineNumber) {
    using namespace std::string_literals;
    // The limits in these messages are those of a signed 64-bit integer, a double and a float.
    // Text that is no plain decimal number, such as nan, inf or 0x10, gets the shorter "expects a
    // number" message instead.
    const std::string frames = "a whole number of frames from 0 to 9223372036854775807, got ";
    const std::string seconds = "a number of seconds from 0 to 1.79769e+308, got ";
    const std::string coordinate = "a coordinate from -3.40282e+38 to 3.40282e+38, got ";
    // Holds std::string because some texts contain a zero byte, which would end a C string early.
    // The s suffix keeps the bytes after it. In \0005 the escape takes three octal digits, so the
    // text is a zero byte followed by the character 5.
    struct Case {
        std::string text;
        std::string message;
    };
    // The drag-object cases depend on the argument count and on whether the target is a number.
    // "Box Slot -0.5" is a target name with seconds, "Box 10 1e39" is a pair of coordinates, and
    // with four arguments the middle two must be coordinates, so Slot is refused.
    const Case cases[] = {
        {"wait-frames nan", "'wait-frames' expects a number, got 'nan'"},
        {"wait-frames 1.5", "'wait-frames' expects " + frames + "'1.5'"},
        {"wait-frames -5", "'wait-frames' expects " + frames + "'-5'"},
        {"wait-frames 1e3", "'wait-frames' expects " + frames + "'1e3'"},
        {"wait-frames 9223372036854775808", "'wait-frames' expects " + frames + "'9223372036854775808'"},
        {"wait inf", "'wait' expects a number, got 'inf'"},
        {"wait 0x10", "'wait' expects a number, got '0x10'"},
        {"wait .", "'wait' expects a number, got '.'"},
        {"wait -", "'wait' expects a number, got '-'"},
        {"wait 1e", "'wait' expects a number, got '1e'"},
        {"wait -5", "'wait' expects " + seconds + "'-5'"},
        {"wait 1e309", "'wait' expects " + seconds + "'1e309'"},
        {"wait \0005"s, "'wait' expects a number, got '\\x005'"},
        {"\0wait 1"s, "unknown command '\\x00wait'"},
        {"wait-scene Game inf", "'wait-scene' expects a number, got 'inf'"},
        {"wait-scene Game -1", "'wait-scene' expects " + seconds + "'-1'"},
        {"tap 1e39 20", "'tap' expects " + coordinate + "'1e39'"},
        {"press 10 nan", "'press' expects a number, got 'nan'"},
        {"move -1e39 0", "'move' expects " + coordinate + "'-1e39'"},
        {"release 0 3.5e38", "'release' expects " + coordinate + "'3.5e38'"},
        {"drag-object Box 10 1e39", "'drag-object' expects " + coordinate + "'1e39'"},
        {"drag-object Box 10 20 nan", "'drag-object' expects a number, got 'nan'"},
        {"drag-object Box 10 20 -1", "'drag-object' expects " + seconds + "'-1'"},
        {"drag-object Box Slot -0.5", "'drag-object' expects " + seconds + "'-0.5'"},
        {"drag-object Box Slot 0.5 1", "'drag-object' expects a number, got 'Slot'"},
        {"set-time-scale -1", "'set-time-scale' expects a time scale from 0 to 3.40282e+38, got '-1'"},
        {"set-time-scale 1e39", "'set-time-scale' expects a time scale from 0 to 3.40282e+38, got '1e39'"},
        {"advance-clock 1.5e10",
         "'advance-clock' expects a number of minutes from -5.25896e+09 to 5.25896e+09, got '1.5e10'"},
        {"advance-clock -inf", "'advance-clock' expects a number, got '-inf'"},
        {"expect-volume audio/Mixer.json Sounds 1e39",
         "'expect-volume' expects a volume in dB from -3.40282e+38 to 3.40282e+38, got '1e39'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseError("wait 1\n" + c.text + "\n"),
                  std::optional<std::string>("s.txt:2: " + c.message));
    }
}

TEST(Script, NumbersAtTheEdgesOfTheirRangeAreTaken) {
    // These are the accepted neighbours of the cases above: the largest frame count passes where
    // one more is refused, and 1e-400, too small for a double, is taken and not treated as an
    // error.
    for (const char* text : {"wait 0", "wait .5", "wait 1.", "wait 1e-400", "wait-frames 0", "wait-frames +3",
                             "wait-frames 9223372036854775807", "tap -10 +2.5E3", "drag-object Box 1e3 -0 2",
                             "drag-object Box Slot 0", "set-time-scale 0", "advance-clock -5e9",
                             "advance-clock 5.2e9", "expect-volume audio/Mixer.json Sounds -80"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseError(std::string(text) + "\n"), std::nullopt);
    }
}

// These numbers parse, but the run cannot hold the result. At 0.1 seconds a frame, 1e300 seconds
// would be 1e301 frames. A jump of 5.2e9 minutes is about 9,887 years, which leaves the years 1 to
// 9999 in either direction from 2027.
TEST(ScriptRunner, SpansTheRunCannotHoldNameTheLine) {
    testing_support::TestWorld t;
    t.world->CreateObject("Box");
    DeviceClock clock(DateTime(2027, 1, 1, 0, 0, 0));
    RunnerHooks hooks;
    // Gives Box a screen point, so that drag-object has a place to start from and its error is
    // about the time span.
    hooks.screenPointOf = [](const GameObject&) { return std::optional<Vec2>(Vec2{0, 0}); };
    // The clock's error knows nothing of scripts, so the runner has to put the line and the verb
    // in front of it.
    hooks.advanceClock = [&clock](double minutes) { clock.Advance(Duration::FromMinutes(minutes)); };
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1e300", "s:1: wait: '1e300' seconds are more frames than a run can count"},
        {"wait-scene Game 1e300", "s:1: wait-scene: '1e300' seconds are more frames than a run can count"},
        {"drag-object Box 10 20 1e300",
         "s:1: drag-object: '1e300' seconds are more frames than a run can count"},
        {"advance-clock 5.2e9", "s:1: advance-clock: date and time outside years 1..9999"},
        {"advance-clock -5.2e9", "s:1: advance-clock: date and time outside years 1..9999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new input state for each case keeps a touch begun by one script out of the next.
        InputState input;
        ScriptRunner runner(Script::Parse(std::string(c.text) + "\n", "s"), *t.world, input, 0.1f, hooks);
        try {
            runner.BeforeFrame();
            ADD_FAILURE() << "ran";
        } catch (const ScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(clock.Now(), DateTime(2027, 1, 1, 0, 0, 0)); // a failed jump leaves the clock alone
}

TEST(ScriptRunner, WaitFramesWaitsExactlyThatManyFrames) {
    testing_support::TestWorld t;
    InputState input;
    ScriptRunner runner(Script::Parse("wait-frames +3\n", "s"), *t.world, input, 0.1f, {});
    // The three waited frames each report Running, and the fourth call finds the script at its
    // end. The plus sign is accepted as part of the number.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(runner.BeforeFrame(), ScriptRunner::State::Running);
    EXPECT_EQ(runner.BeforeFrame(), ScriptRunner::State::Finished);
}
