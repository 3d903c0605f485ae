/*
 * Checks that creating the initializer component starts the ads SDK and that IsInit follows the
 * SDK's completion event. The simulated SDK finishes after three frames, so the tests count frames
 * to look just before and after that moment. The component moves to the persistent scene, which is
 * where the fixture finds it, and its handler stays subscribed even after it is destroyed.
 */
#include "game/Services/Monetization/AdsInitializer.h"

#include <gtest/gtest.h>

#include <string>

#include "BuildSettings.h"
#include "engine/scene/World.h"
#include "game/Core/CompositionWorld.h"

namespace {

using composition_test::CompositionWorld;
using game::AdsInitializer;

// The errors given here are reported when the initialisation completes; they do not stop it from
// completing.
engine::AdsSimulation QuickStart(std::vector<std::string> initErrors = {}) {
    engine::AdsSimulation s;
    s.initDelayFrames = 3;
    s.initErrors = std::move(initErrors);
    return s;
}

constexpr const char* StartUpScene = R"({"objects": [
  {"name": "Services", "children": [{"name": "Ads", "components": [{"type": "AdsInitializer"}]}]}]})";

class AdsInitializerTest : public ::testing::Test {
  protected:
    // Relies on the component having detached: its object is then the first root of the persistent
    // scene, and not a child of Services.
    AdsInitializer* Initializer() {
        return w.t.world->PersistentScene().Root(0)->GetComponent<AdsInitializer>();
    }
    CompositionWorld w{QuickStart()};
};

TEST_F(AdsInitializerTest, CreatingItStartsTheSdkForAllThreeAdTypesAndIsInitFollowsTheSdksEvent) {
    w.t.Load("Initialize", StartUpScene);
    // The ad types are bit flags, so all three together give 7.
    EXPECT_EQ(w.ads.InitializedAdTypes(), 1 + 2 + 4);
    AdsInitializer* ads = Initializer();
    EXPECT_FALSE(ads->IsInit());
    // Two of the three delay frames pass here, and the next one delivers the event.
    w.t.Frames(2);
    EXPECT_FALSE(ads->IsInit());
    w.t.Frames(1);
    EXPECT_TRUE(ads->IsInit());
    EXPECT_TRUE(w.ads.IsInitialized()) << "the build's key is the class default";
}

TEST_F(AdsInitializerTest, ItDetachesAndSurvivesSceneLoadsAndStaysInitialised) {
    w.t.Load("Initialize", StartUpScene);
    engine::Ref<AdsInitializer> ads = Initializer();
    ASSERT_TRUE(ads);
    EXPECT_EQ(ads->Owner().Parent(), nullptr);
    w.t.Frames(3);
    w.t.Load("MainMenu", R"({"objects": []})");
    w.t.Frames(2);
    ASSERT_TRUE(ads);
    EXPECT_TRUE(ads->IsInit());
}

TEST_F(AdsInitializerTest, TheKeyNeverReachesTheLog) {
    w.t.Load("Initialize", StartUpScene);
    w.t.Frames(4);
    for (const auto& line : w.log)
        EXPECT_EQ(line.find(buildsettings::AdsAppKey), std::string::npos) << line;
}

TEST_F(AdsInitializerTest, ALateInitialisedEventAfterTheInitializerIsGoneReachesNobody) {
    w.t.Load("Initialize", StartUpScene);
    w.t.world->Destroy(&Initializer()->Owner());
    EXPECT_EQ(w.ads.Initialized.Count(), 1u) << "the handler is never removed";
    // Five frames go past the delay of three, so the event does fire while its handler is still
    // registered, and the empty error list shows that the call did no harm.
    w.t.Frames(5);
    EXPECT_TRUE(w.ads.IsInitialized());
    EXPECT_TRUE(w.t.errors.empty());
}

TEST(AdsInitializer, AnInitialisationCarryingErrorsStillSetsIsInit) {
    struct Case {
        const char* name;
        std::vector<std::string> errors;
        const char* appKeyField;
        bool sdkReady;
    };
    // IsInit says that the event arrived, not that ads can be used: in the second case it is true
    // while the SDK itself reports that it is not ready.
    const Case cases[] = {
        {"network errors", {"network A is down"}, "", true},
        {"an empty key in the data", {}, R"(, "fields": {"_appKey": ""})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CompositionWorld w(QuickStart(c.errors));
        // The optional field text is spliced in right after the component's type, so it has to
        // begin with a comma.
        w.t.Load("Initialize",
                 std::string(R"({"objects": [{"name": "Ads", "components": [{"type": "AdsInitializer")") +
                     c.appKeyField + "}]}]}");
        w.t.Frames(3);
        auto* ads = w.t.world->PersistentScene().Root(0)->GetComponent<AdsInitializer>();
        EXPECT_TRUE(ads->IsInit());
        EXPECT_EQ(w.ads.IsInitialized(), c.sdkReady);
    }
}

} // namespace
