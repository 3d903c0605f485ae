/*
 * Plays particle bursts in a test world and checks when they start, where the particles fly, and
 * who is told of starts and arrivals. There are two kinds of listener: calls bound by name in the
 * scene data, which reach the counter components here, and delegates subscribed at run time. Time
 * moves only through TestWorld::Frames, so frame counts and step lengths are chosen against the
 * burst's duration.
 */
#include "engine/ui/UiParticleBurst.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/EngineComponents.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/render/DrawList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

// What scene data binds the arrivals to.
class StarCounter : public Component {
  public:
    int stars = 0;
    void Methods(MethodList& m) override {
        // The scene's binding finds the call by this name, so it has to match the "method" entry
        // in the data.
        m.Add("AddStar", [this] { ++stars; });
    }
};

class UiParticleBurstTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterEngineComponents();
        // The type name must be known before the scene below is loaded, because the data creates
        // the component by it.
        ComponentRegistry::Register<StarCounter>("StarCounter");
        t.Load("Hud", R"({"objects": [{"name": "Canvas",
            "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
            "children": [
              {"name": "Counter", "components": [{"type": "StarCounter"}, {"type": "RectTransform",
                 "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0], "anchoredPosition": [-40, 40]}}]},
              {"name": "Star", "components": [{"type": "UiParticleBurst", "fields": {"count": 5,
                 "duration": 1, "target": "Canvas/Counter",
                 "onArrived": [{"target": "Canvas/Counter", "method": "AddStar"}]}}]}
            ]}]})");
        counter = t.world->ActiveScene().Find("Canvas/Counter")->GetComponent<StarCounter>();
        burst = t.world->ActiveScene().Find("Canvas/Star")->GetComponent<UiParticleBurst>();
        // The burst is already playing once the scene has loaded, but arrivals need frames to
        // pass, so subscribing here misses none.
        burst->Arrived.Subscribe(Delegate<void()>::Of(this, [this] { ++heard; }));
    }

    testing_support::TestWorld t;
    StarCounter* counter = nullptr;
    UiParticleBurst* burst = nullptr;
    int heard = 0;
};

TEST_F(UiParticleBurstTest, PlaysWhenMadeAndEveryParticleThatReachesTheAttractorIsCounted) {
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_EQ(burst->LiveCount(), 5);
    t.Frames(1, 0.5f);
    EXPECT_EQ(counter->stars, 0);
    // Flights last 0.75 to 1 of the duration, so the arrivals trickle in.
    t.Frames(6, 0.1f);
    EXPECT_EQ(counter->stars, 5);
    EXPECT_EQ(heard, 5);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_TRUE(t.errors.empty());
}

TEST_F(UiParticleBurstTest, ParticlesFlyOntoTheAttractorWhereverItIsNow) {
    RenderSystem system(*t.world, false);
    Transform& target = *burst->Attractor();
    // The attractor is moved after the burst has begun, so only particles that follow its present
    // place can pass.
    const Vec2 before = target.Position().XY();
    const Vec2 now{100, 200};
    target.SetPosition(Vec3(now));
    // Just short of 0.75, the earliest arrival: the particles are close to the target, yet all
    // five are still there to be drawn.
    t.Frames(1, 0.74f);
    system.Build();
    ASSERT_EQ(system.List().Size(), 5u);
    for (const DrawCommand& c : system.List().Commands()) {
        EXPECT_EQ(c.kind, DrawKind::Sprite);
        // A particle must be less than half as far from the new place as from the old one.
        EXPECT_LT((c.position - now).Length(), (c.position - before).Length() / 2);
    }
}

TEST_F(UiParticleBurstTest, WithoutAnAttractorTheBurstFadesAndCountsNothing) {
    burst->SetAttractor(nullptr);
    // Starts over without a target. The two steps below add up to 1.1 seconds, so the burst runs
    // out, and its particles end without counting as arrivals.
    burst->Play();
    RenderSystem system(*t.world, false);
    t.Frames(1, 0.5f);
    system.Build();
    for (const DrawCommand& c : system.List().Commands())
        EXPECT_LT(c.color.a, 1);
    t.Frames(1, 0.6f);
    EXPECT_FALSE(burst->IsPlaying());
    EXPECT_EQ(counter->stars, 0);
    EXPECT_EQ(heard, 0);
}

TEST_F(UiParticleBurstTest, AListenerMayDestroyTheBurstAtTheFirstArrival) {
    // Drops the fixture's own counting listener, so that heard is raised only by the one below.
    // The call bound in the scene data stays, as the star counted at the end shows.
    burst->Arrived.Clear();
    burst->Arrived.Subscribe(Delegate<void()>::Of(this, [this] {
        ++heard;
        t.world->Destroy(&burst->Owner());
    }));
    // One step of 2 seconds outlasts the longest flight, so all five particles are due in the same
    // frame. Destroying the burst at the first must hold back the other four.
    t.Frames(1, 2);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(counter->stars, 1);
    EXPECT_TRUE(t.errors.empty());
}

TEST_F(UiParticleBurstTest, StopDropsTheParticlesAndPlayStartsAFreshBurst) {
    burst->Stop();
    EXPECT_FALSE(burst->IsPlaying());
    t.Frames(1, 2);
    EXPECT_EQ(counter->stars, 0);
    // The count takes effect with the next Play. Three stars in the end, not eight, shows that
    // nothing of the stopped burst came back.
    burst->SetCount(3);
    burst->Play();
    t.Frames(1, 2);
    EXPECT_EQ(counter->stars, 3);
}

// What scene data binds a burst's start to: notes how many particles were live and how far
// the first had got when it heard.
class PlayCounter : public Component {
  public:
    std::vector<int> liveAtPlay;
    std::vector<bool> stillAtStart;
    void Methods(MethodList& m) override {
        m.Add("Played", [this] {
            // The burst is looked up by name under the shared parent, so the scene has to keep
            // both as children of one object.
            const auto* burst = Owner().Parent()->Find("Burst")->GetComponent<UiParticleBurst>();
            liveAtPlay.push_back(burst->LiveCount());
            DrawList list;
            // Drawing into a local list is how the particles' positions are read without a render
            // system.
            burst->Draw(list, nullptr, 1);
            const Vec2 origin = burst->GetTransform().Position().XY();
            // A burst of no particles draws nothing and counts as still at its start; otherwise
            // the first particle must sit exactly on the burst's own position.
            stillAtStart.push_back(list.Empty() || list.Commands().front().position == origin);
        });
    }
};

TEST(UiParticleBurstPlay, OnPlayIsRaisedOncePerStartBeforeAnyParticleMovesWhateverTheCount) {
    RegisterEngineComponents();
    ComponentRegistry::Register<PlayCounter>("PlayCounter");
    struct Case {
        int count;
        bool playOnAwake;
    };
    // The count of 0 checks that a start is announced even when there is nothing to show. Each
    // case has a world of its own, so the counters begin empty.
    for (const Case c : {Case{0, true}, Case{1, true}, Case{7, true}, Case{7, false}}) {
        SCOPED_TRACE("count " + std::to_string(c.count) + (c.playOnAwake ? ", plays on awake" : ""));
        testing_support::TestWorld t;
        t.Load("Hud", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
              {"name": "Counter", "components": [{"type": "PlayCounter"}]},
              {"name": "Burst", "components": [{"type": "UiParticleBurst", "fields": {"count": )" +
                          std::to_string(c.count) + R"(, "playOnAwake": )" +
                          (c.playOnAwake ? "true" : "false") +
                          R"(, "onPlay": [{"target": "Canvas/Counter", "method": "Played"}]}}]}]}]})");
        auto* counter = t.world->ActiveScene().Find("Canvas/Counter")->GetComponent<PlayCounter>();
        auto* burst = t.world->ActiveScene().Find("Canvas/Burst")->GetComponent<UiParticleBurst>();
        int played = 0;
        burst->Played.Subscribe(Delegate<void()>::Of(&played, [&] { ++played; }));
        // The load's own start was heard by the binding before this test could subscribe.
        const int atLoad = c.playOnAwake ? 1 : 0;
        // Has to be an ASSERT: front() below would be undefined on an empty vector.
        ASSERT_EQ(counter->liveAtPlay.size(), static_cast<std::size_t>(atLoad));
        if (c.playOnAwake) {
            EXPECT_EQ(counter->liveAtPlay.front(), c.count);
        }
        t.Frames(3, 0.1f);
        EXPECT_EQ(counter->liveAtPlay.size(), static_cast<std::size_t>(atLoad));

        burst->Play();
        // No frame runs between Play and this check, so the event must be raised inside the call.
        EXPECT_EQ(counter->liveAtPlay.size(), static_cast<std::size_t>(atLoad + 1));
        EXPECT_EQ(played, 1);
        EXPECT_EQ(counter->liveAtPlay.back(), c.count);
        EXPECT_TRUE(counter->stillAtStart.back());

        // Enabled again, it starts again when it plays on awake.
        burst->Owner().SetActive(false);
        burst->Owner().SetActive(true);
        // One start came from Play and, if it plays on awake, a second from being enabled again.
        EXPECT_EQ(played, c.playOnAwake ? 2 : 1);
        t.Frames(20, 0.1f);
        EXPECT_EQ(played, c.playOnAwake ? 2 : 1);

        // A copy made under the canvas starts at once when it plays on awake; its binding
        // still reaches the counter outside it.
        const std::size_t before = counter->liveAtPlay.size();
        t.world->Instantiate(burst->Owner(), burst->Owner().Parent());
        // The count is read with no frame in between, so a copy has to start within Instantiate.
        EXPECT_EQ(counter->liveAtPlay.size(), before + (c.playOnAwake ? 1 : 0));
        EXPECT_TRUE(t.errors.empty());
    }
}

} // namespace
} // namespace engine
