// The settings toggles: their channels through the mixer, and their cross-faded icon pairs.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "game/UI/MainMenu/MenuBed.h"

namespace {

using menu_test::MenuBed;
using menu_test::Picture;
using menu_test::Ui;

// The one word in `kind` names the object, picks the component type and builds the icon paths, so
// "Sounds" gives a SoundsToogleButton at "Canvas/Sounds" with its pictures at "Canvas/Sounds/On"
// and "Canvas/Sounds/Off". The "Toogle" spelling is part of the type and field names the scene
// text is matched by, so it has to stay as it is.
std::string Toggle(const std::string& kind) {
    const std::string path = "Canvas/" + kind;
    return Ui(kind,
              R"({"type": "Image"}, {"type": "Button"}, {"type": ")" + kind + R"(ToogleButton", "fields": {
                  "_toogleButtonView": ")" +
                  path + R"("}}, {"type": "ToogleButtonView", "fields": {
                  "_onIcon": ")" +
                  path + R"(/On", "_offIcon": ")" + path + R"(/Off"}})",
              Picture("On") + "," + Picture("Off"));
}

struct Icons {
    float on;
    float off;
};

// Reads the alpha of both pictures at the moment of the call, so a test has to run the bed's time
// forward before asking again. An alpha of 1 is the lit picture and 0.03 the faded one.
Icons IconsOf(MenuBed& bed, const std::string& kind) {
    return {bed.Get<engine::Image>("Canvas/" + kind + "/On")->GetColor().a,
            bed.Get<engine::Image>("Canvas/" + kind + "/Off")->GetColor().a};
}

} // namespace

TEST(SettingsToggles, TurningAChannelOffMutesItThroughTheMixerAndTurningItOnRestoresIt) {
    struct Case {
        const char* kind;
        const char* parameter;
        const char* untouched;
    };
    // Each row names the other channel as `untouched`, so a toggle wired to the wrong parameter,
    // or to both, fails here.
    for (const Case& c : {Case{"Sounds", "SoundsVolume", "EffectsVolume"},
                          Case{"Effects", "EffectsVolume", "SoundsVolume"}}) {
        SCOPED_TRACE(c.kind);
        MenuBed bed;
        bed.Open(Toggle(c.kind));
        bed.Seconds(1);
        EXPECT_FLOAT_EQ(bed.Volume(c.parameter), 0);
        EXPECT_NEAR(IconsOf(bed, c.kind).on, 1, 1e-4);
        EXPECT_NEAR(IconsOf(bed, c.kind).off, 0.03, 1e-4);

        bed.Click(std::string("Canvas/") + c.kind);
        // No time has run since the click: the volume jumps at once, while the pictures need their
        // second.
        EXPECT_FLOAT_EQ(bed.Volume(c.parameter), -80);
        EXPECT_FLOAT_EQ(bed.Volume(c.untouched), 0);
        bed.Seconds(0.5f);
        EXPECT_GT(IconsOf(bed, c.kind).on, 0.03f) << "the cross-fade takes a whole second";
        bed.Seconds(0.5f);
        EXPECT_NEAR(IconsOf(bed, c.kind).on, 0.03, 1e-4);
        EXPECT_NEAR(IconsOf(bed, c.kind).off, 1, 1e-4);

        bed.Click(std::string("Canvas/") + c.kind);
        EXPECT_FLOAT_EQ(bed.Volume(c.parameter), 0);
        bed.Seconds(1);
        EXPECT_NEAR(IconsOf(bed, c.kind).on, 1, 1e-4);
        EXPECT_NEAR(IconsOf(bed, c.kind).off, 0.03, 1e-4);
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(bed.w.t.errors.empty()) << bed.w.t.errors.front();
    }
}

TEST(SettingsToggles, AToggleStartsOnAtEveryVisitWithoutReadingTheMixer) {
    MenuBed bed;
    // A toggle that took its state from the mixer would start off here, and its first click would
    // restore 0 instead of writing -80.
    bed.Mixer().SetFloat("SoundsVolume", -80);
    bed.Open(Toggle("Sounds"));
    bed.Seconds(1);
    EXPECT_NEAR(IconsOf(bed, "Sounds").on, 1, 1e-4);
    // The first click mutes again; the second restores.
    bed.Click("Canvas/Sounds");
    EXPECT_FLOAT_EQ(bed.Volume("SoundsVolume"), -80);
    bed.Click("Canvas/Sounds");
    EXPECT_FLOAT_EQ(bed.Volume("SoundsVolume"), 0);
}

TEST(SettingsToggles, VibrationOnlyLogsAndFlipsItsPictures) {
    MenuBed bed;
    bed.Open(Toggle("Vibration"));
    bed.Seconds(1);
    // Dropping the earlier lines means that "Set Vibration" can only come from the click below.
    bed.w.log.clear();
    bed.Click("Canvas/Vibration");
    EXPECT_TRUE(bed.w.Logged("Set Vibration"));
    EXPECT_FLOAT_EQ(bed.Volume("SoundsVolume"), 0);
    EXPECT_FLOAT_EQ(bed.Volume("EffectsVolume"), 0);
    EXPECT_FLOAT_EQ(bed.Volume("MasterVolume"), 0);
    bed.Seconds(1);
    EXPECT_NEAR(IconsOf(bed, "Vibration").on, 0.03, 1e-4);
    EXPECT_NEAR(IconsOf(bed, "Vibration").off, 1, 1e-4);
}
