/*
 * Checks what a placement raised on the event bus makes: copies of two templates under a container
 * and one counted star. A test calls Load to build the scene and then Place to raise the event.
 * Results are read from the container's children, from two listener components that count what
 * they hear on the same bus, and from the world's error list. Time moves only when a test steps
 * frames, so a lifetime can be checked one frame before its end and at its end.
 */
#include "game/Game/FX/VisualEffects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/UiParticleBurst.h"
#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Core/EventBus/EventBusSystem/GlobalSubscriber.h"
#include "game/Game/FX/EffectParts.h"
#include "game/Game/IBoxItem.h"
#include "game/Game/IGameSession.h"
#include "game/Game/Item.h"
#include "game/GameComponents.h"
#include "support/TestWorld.h"

namespace {

using game::EventBusSystem::EventBus;

// Counts the stars the bus announces, as the session and the HUD do.
class StarCounter : public engine::Component,
                    public game::EventBusSystem::GlobalSubscriber<game::IGameSession> {
  public:
    int stars = 0;
    void OnCompleteLevel() override {}
    void OnAddStar() override { ++stars; }

  protected:
    // Being on the bus follows the enabled state, so a counter that goes away with its scene is no
    // longer called.
    void OnEnable() override { EventBus::Subscribe(*this); }
    void OnDisable() override { EventBus::Unsubscribe(*this); }
};

// A placement listener subscribed after the effects.
class PlacementRecorder : public engine::Component,
                          public game::EventBusSystem::GlobalSubscriber<game::IBoxItem> {
  public:
    // The listener's object comes after the effects in the scene data, so a count of 1 also shows
    // that a failure in the effects did not cut the event short.
    int placements = 0;
    void OnAddItemRoom(game::Item*) override { ++placements; }
    void OnSpawnItem(game::Item*) override {}
    void OnSpawnCompleted(game::Item*) override {}
    void OnTakeItem(game::Item*) override {}

  protected:
    void OnEnable() override { EventBus::Subscribe(*this); }
    void OnDisable() override { EventBus::Unsubscribe(*this); }
};

// A quarter is exact in binary, so 1.5 seconds is six whole frames and 3 seconds is twelve.
constexpr float Step = 0.25f;
// The spawn effect gets a template too, so a test that sees no copy after a spawn event cannot
// pass merely because the field was empty.
const std::string AllFields =
    R"("_onItemRoomEffect": "Hud/Templates/Burst", "_onSpawnItemEffect": "Hud/Templates/Burst",
    "_starHUDEffect": "Hud/Templates/Star", "_conteiner": "Hud/Fx", "_starCoinPoint": "Hud/StarIcon",
    "_duration": 1.5)";

// The level scene's effect parts: a camera, an overlay canvas with the effects' container, the
// HUD's star icon and the two templates (inactive, under a holder), StarFX bound to each star
// copy's start, a star counter and a placement listener.
class VisualEffectsTest : public ::testing::Test {
  protected:
    // Types are registered before any Load because the scene data names components by these
    // strings.
    VisualEffectsTest() {
        engine::RegisterEngineComponents();
        game::RegisterGameComponents();
        engine::ComponentRegistry::Register<StarCounter>("VisualEffectsTest.Stars");
        engine::ComponentRegistry::Register<PlacementRecorder>("VisualEffectsTest.Placements");
    }

    // `fields` is pasted between the braces of the component's field object, so a test can leave a
    // part out by passing a shorter list. The frame at the end runs before any test raises an
    // event.
    void Load(const std::string& fields = AllFields) {
        t.Load("Game", R"({"objects": [)" + fx_test::EffectParts(5) + R"(,
          {"name": "Counter", "components": [{"type": "VisualEffectsTest.Stars"}]},
          {"name": "Effects", "components": [{"type": "VisualEffects", "fields": {)" +
                           fields + R"(}}]},
          {"name": "Listener", "components": [{"type": "VisualEffectsTest.Placements"}]}]})");
        t.Frames(1, Step);
    }
    engine::GameObject* Find(const std::string& path) const { return t.world->ActiveScene().Find(path); }
    int Stars() const { return Find("Counter")->GetComponent<StarCounter>()->stars; }
    int Placements() const { return Find("Listener")->GetComponent<PlacementRecorder>()->placements; }
    // An item already snapped into its place at `at`.
    game::Item* ItemAt(engine::Vec3 at) {
        engine::GameObject* object = t.world->CreateObject("Cup");
        object->GetTransform().SetPosition(at);
        return object->AddComponent<game::Item>();
    }
    static void Place(game::Item* item) {
        // The pointer is captured as it is, so a null item reaches the listeners as null.
        EventBus::RaiseEvent<game::IBoxItem>([item](game::IBoxItem& box) { box.OnAddItemRoom(item); });
    }
    // The effect copies under the container, in the order they were made.
    std::vector<engine::UiParticleBurst*> Copies() const {
        // A destroyed copy may still be listed as a child, hence the IsAlive test. A living child
        // without a burst component would enter the list as null, so the callers rely on both
        // templates having one.
        std::vector<engine::UiParticleBurst*> copies;
        const engine::GameObject* fx = Find("Hud/Fx");
        for (std::size_t i = 0; i < fx->ChildCount(); ++i)
            if (engine::IsAlive(fx->Child(i)))
                copies.push_back(fx->Child(i)->GetComponent<engine::UiParticleBurst>());
        return copies;
    }
    // The main camera is used without a null test, so call this only while the scene's camera is
    // active.
    engine::Vec3 ScreenPointOf(engine::Vec3 world) const {
        return engine::Camera::Main(*t.world)->WorldToScreenPoint(world);
    }
    // Rounds to the nearest whole frame: 1.25 s gives 5 + 0.5, cut to 5 frames. A time that is no
    // multiple of Step is not kept exactly: 0.3 s runs one frame.
    void Seconds(float seconds) { t.Frames(static_cast<int>(seconds / Step + 0.5f), Step); }

    testing_support::TestWorld t;
};

TEST_F(VisualEffectsTest, TheTemplatesThemselvesPlayNothingAndCountNoStar) {
    Load();
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(Stars(), 0);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(t.errors.empty()) << t.errors.front();
}

TEST_F(VisualEffectsTest, APlacementMakesABurstAndAStarAtThePlacesScreenPointAndCountsOneStarAtOnce) {
    Load();
    const engine::Vec3 place{1, 2, 0};
    Place(ItemAt(place));
    // No frame has run since the event, so the star must have been counted inside the raise
    // itself.
    EXPECT_EQ(Stars(), 1)
        << "one star per star copy, counted inside the placement, whatever its particle count";
    const std::vector<engine::UiParticleBurst*> copies = Copies();
    ASSERT_EQ(copies.size(), 2u);
    const engine::Vec3 screen = ScreenPointOf(place);
    // Keeps the position checks meaningful: if world and screen x were equal, a copy put at the
    // world point would pass as well.
    ASSERT_NE(screen.x, place.x);
    for (const engine::UiParticleBurst* copy : copies) {
        const engine::Vec3 at = copy->GetTransform().Position();
        EXPECT_FLOAT_EQ(at.x, screen.x);
        EXPECT_FLOAT_EQ(at.y, screen.y);
        EXPECT_FLOAT_EQ(at.z, 0);
        EXPECT_TRUE(copy->IsPlaying());
    }
    EXPECT_EQ(copies[0]->Count(), 12) << "the burst first";
    EXPECT_EQ(copies[0]->Attractor(), nullptr);
    // The 5 passed to EffectParts in Load. Five particles against one star shows that stars are
    // not counted per particle.
    EXPECT_EQ(copies[1]->Count(), 5);
    EXPECT_EQ(copies[1]->Attractor(), &Find("Hud/StarIcon")->GetTransform()) << "the star flies to the HUD";
    Seconds(2);
    EXPECT_EQ(Stars(), 1) << "arrivals count nothing";
    EXPECT_EQ(Placements(), 1);
    EXPECT_TRUE(t.errors.empty()) << t.errors.front();
}

TEST_F(VisualEffectsTest, TheBurstLivesTheDurationAndTheStarAFixedThreeSeconds) {
    Load();
    Place(ItemAt({0, 0, 0}));
    // A Ref turns false once its object is destroyed, which makes it fit for watching a lifetime;
    // the raw pointers from Copies would dangle.
    const engine::Ref<engine::GameObject> burst(&Copies()[0]->Owner());
    const engine::Ref<engine::GameObject> star(&Copies()[1]->Owner());
    // Five frames, to 1.25 s, with the burst still there; the sixth reaches 1.5 s and ends it. The
    // next two waits do the same for the star at 2.75 s and 3 s.
    Seconds(1.5f - Step);
    EXPECT_TRUE(burst);
    Seconds(Step);
    EXPECT_FALSE(burst);
    EXPECT_TRUE(star);
    Seconds(1.5f - Step);
    EXPECT_TRUE(star);
    Seconds(Step);
    EXPECT_FALSE(star);
}

TEST_F(VisualEffectsTest, TwoQuickPlacementsMakeTwoBurstsAndTwoStarsEachWithItsOwnLifetime) {
    Load();
    Place(ItemAt({-1, 0, 0}));
    // With placements at 0 s and 1 s, the bursts end at 1.5 s and 2.5 s and the stars at 3 s and 4
    // s. The waits below stop at exactly these times.
    Seconds(1);
    Place(ItemAt({1, 0, 0}));
    EXPECT_EQ(Stars(), 2);
    ASSERT_EQ(Copies().size(), 4u);
    Seconds(0.5f);
    EXPECT_EQ(Copies().size(), 3u) << "the first burst has gone";
    Seconds(1);
    EXPECT_EQ(Copies().size(), 2u) << "the second burst has gone";
    Seconds(0.5f);
    EXPECT_EQ(Copies().size(), 1u) << "the first star has gone";
    Seconds(1);
    EXPECT_TRUE(Copies().empty());
}

TEST_F(VisualEffectsTest, OtherItemEventsMakeNothing) {
    Load();
    game::Item* item = ItemAt({0, 0, 0});
    EventBus::RaiseEvent<game::IBoxItem>([item](game::IBoxItem& box) {
        box.OnSpawnItem(item);
        box.OnSpawnCompleted(item);
        box.OnTakeItem(item);
    });
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(Stars(), 0);
}

TEST_F(VisualEffectsTest, WhileDisabledItHearsNoPlacement) {
    Load();
    // Only the component is disabled. The listener's count of 1 proves that the event was raised
    // and simply not heard here.
    Find("Effects")->GetComponent<game::VisualEffects>()->SetEnabled(false);
    Place(ItemAt({0, 0, 0}));
    EXPECT_TRUE(Copies().empty());
    EXPECT_EQ(Placements(), 1);
}

// A missing part fails the placement's effects: the bus logs it, names what is missing, and
// the other listeners still hear the placement.
TEST_F(VisualEffectsTest, AMissingPartIsLoggedAndThePlacementGoesOn) {
    // `named` is text the logged error must contain; `copies` and `stars` are what was already
    // made when the failure struck.
    struct Case {
        const char* fields;
        bool noCamera;
        const char* named;
        std::size_t copies;
        int stars;
    };
    // The counts pin the order of work: without a star template the burst has already been made,
    // so one copy stays, while the other three cases fail before anything is made. No star is
    // counted in any of them.
    const Case cases[] = {
        {R"("_starHUDEffect": "Hud/Templates/Star", "_conteiner": "Hud/Fx")", false, "_onItemRoomEffect", 0,
         0},
        {R"("_onItemRoomEffect": "Hud/Templates/Burst", "_conteiner": "Hud/Fx")", false, "_starHUDEffect", 1,
         0},
        {R"("_onItemRoomEffect": "Hud/Templates/Burst", "_starHUDEffect": "Hud/Templates/Star")", false,
         "_conteiner", 0, 0},
        {AllFields.c_str(), true, "camera", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // Each round loads the scene anew, so both counters start from zero again.
        Load(c.fields);
        if (c.noCamera)
            Find("Camera")->SetActive(false);
        // Drops whatever loading logged, so the single error expected below comes from the
        // placement.
        t.errors.clear();
        Place(ItemAt({0, 0, 0}));
        EXPECT_EQ(Placements(), 1);
        EXPECT_EQ(Copies().size(), c.copies);
        EXPECT_EQ(Stars(), c.stars);
        // Must stop the test on failure, because the next line reads the first element.
        ASSERT_EQ(t.errors.size(), 1u);
        EXPECT_NE(t.errors[0].find(c.named), std::string::npos) << t.errors[0];
    }
}

TEST_F(VisualEffectsTest, NoItemIsTheMissingArgument) {
    Load();
    t.errors.clear();
    Place(nullptr);
    ASSERT_EQ(t.errors.size(), 1u);
    EXPECT_NE(t.errors[0].find("item"), std::string::npos) << t.errors[0];
    EXPECT_EQ(Placements(), 1);
}

} // namespace
