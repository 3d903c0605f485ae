/*
 * Pins the easing curves and their names, which data files use. The Cases table drives both the
 * curve test and the name round trip, so a new ease gets both checks from one row. The remaining
 * tests cover the overshoot of InOutBack, the default ease, and how an ease field is read, written
 * and refused.
 */
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/data/Fields.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonFieldWriter.h"
#include "engine/tween/Ease.h"

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    // Expected value at progress 0.5. The Back curves leave the 0 to 1 range here, so a setter
    // driven by them must accept values beyond its end points.
    float atHalf;
};

// Values at 0.5 worked out by hand from Penner's formulas; every curve starts at 0 and ends at 1.
constexpr EaseCase Cases[] = {
    {Ease::Linear, "Linear", 0.5f},          {Ease::InSine, "InSine", 0.29289322f},
    {Ease::OutSine, "OutSine", 0.70710678f}, {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},         {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},   {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
};

} // namespace

TEST(Ease, EveryCurveStartsAtZeroPassesItsHalfwayValueAndEndsAtOne) {
    for (const EaseCase& c : Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(EvaluateEase(c.ease, 0), 0, 1e-6);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5);
        EXPECT_NEAR(EvaluateEase(c.ease, 1), 1, 1e-6);
    }
}

TEST(Ease, InOutBackDipsBelowZeroEarlyAndOvershootsLate) {
    // c2 = 1.70158 * 1.525; at 0.25 the value is (0.5^2 * ((c2 + 1) * 0.5 - c2)) / 2.
    const float c2 = 1.70158f * 1.525f;
    // With c2 about 2.595 this comes to 0.25 * (1.797 - 2.595) / 2, or roughly -0.0997.
    EXPECT_NEAR(EvaluateEase(Ease::InOutBack, 0.25f), 0.25f * ((c2 + 1) * 0.5f - c2) / 2, 1e-6);
    EXPECT_LT(EvaluateEase(Ease::InOutBack, 0.1f), 0);
    EXPECT_GT(EvaluateEase(Ease::InOutBack, 0.9f), 1);
}

TEST(Ease, DefaultIsOutQuad) {
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
}

TEST(Ease, NamesRoundTripThroughParse) {
    for (const EaseCase& c : Cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EaseName(c.ease), c.name);
        EXPECT_EQ(ParseEase(c.name), c.ease);
    }
}

TEST(Ease, UnknownNameIsADataErrorNamingIt) {
    // Matching is exact: case counts, a trailing space is not trimmed, and an empty name is
    // refused instead of falling back to the default.
    for (const char* bad : {"OutBounce", "outback", "", "OutBack "}) {
        SCOPED_TRACE(bad);
        try {
            ParseEase(bad);
            // FAIL returns from the test, so the names after the first one accepted are not tried.
            FAIL() << "no error";
        } catch (const DataError& e) {
            // The name is searched for with its quotes, so the empty name still has something to
            // match.
            EXPECT_NE(std::string(e.what()).find(std::string("'") + bad + "'"), std::string::npos)
                << e.what();
        }
    }
}

// A tuning field of ease type (the settling move's ease) is read and written by name.
TEST(Ease, EaseFieldReadsFromDataByNameAndRefusesUnknownOnes) {
    struct Tuning {
        Ease returnEase = Ease::Linear;
        // One Fields method serves both directions: the visitor passed in decides whether
        // returnEase is filled or written out.
        void Fields(FieldVisitor& v) { Field(v, "_returnEase", returnEase); }
    };
    const ReadContext context{"data/DataSettings.json", nullptr, nullptr, nullptr};
    const nlohmann::json good = {{"_returnEase", "OutBack"}};
    Tuning tuning;
    JsonFieldReader reader(good, context, "DataSettings");
    tuning.Fields(reader);
    EXPECT_EQ(tuning.returnEase, Ease::OutBack);

    JsonFieldWriter writer;
    tuning.Fields(writer);
    // Comparing with the input proves that the ease is written back as its name and under the same
    // key.
    EXPECT_EQ(writer.Result(), good);

    const nlohmann::json bad = {{"_returnEase", "OutBounce"}};
    JsonFieldReader badReader(bad, context, "DataSettings");
    try {
        tuning.Fields(badReader);
        FAIL() << "no error";
    } catch (const DataError& e) {
        // The message must lead to the spot in the data: the path from the context, the object
        // name given to the reader, the field and the refused value.
        EXPECT_NE(std::string(e.what()).find(
                      "data/DataSettings.json: DataSettings, field '_returnEase': unknown value "
                      "\"OutBounce\""),
                  std::string::npos)
            << e.what();
    }
}
