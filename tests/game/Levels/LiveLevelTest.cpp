/*
 * Checks the LiveLevel overloads, which turn an ICurrentLevel pointer into a Level reference or
 * throw an error that names whoever asked. Holder plays the service with a fixed level or with
 * none, and Asker is the component whose name and path should turn up in the message. Message runs
 * a call and returns the error's text for comparison.
 */
#include "game/Levels/LiveLevel.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/GameComponents.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "support/TestWorld.h"

namespace {

// Needs no behaviour: it only supplies a registered type name and an owner with a path.
class Asker : public engine::Component {};

class Holder : public game::ICurrentLevel {
  public:
    // Keeps a plain pointer and owns nothing; the level belongs to its object in the world. Null
    // is allowed and means that no level is live.
    explicit Holder(game::Level* level) : _level(level) {}
    game::Level* Level() const override { return _level; }
    game::Level* Prefab() const override { return nullptr; }

  private:
    game::Level* _level;
};

std::string Message(const auto& ask) {
    try {
        ask();
    } catch (const engine::MissingObjectError& e) {
        return e.what();
    }
    // Matches none of the expected texts, so a call that wrongly succeeds fails the comparison.
    return "no throw";
}

class LiveLevelTest : public ::testing::Test {
  protected:
    LiveLevelTest() {
        game::RegisterGameComponents();
        // The name given here, not the C++ class name, is what the message for a bare component
        // begins with.
        engine::ComponentRegistry::Register<Asker>("LiveLevelTest.Asker");
        asker = t.world->CreateObject("Room")->AddComponent<Asker>();
    }

    testing_support::TestWorld t;
    Asker* asker = nullptr;
    const Holder empty{nullptr};
};

TEST_F(LiveLevelTest, GivesTheLevelTheServiceHolds) {
    game::Level& level = *t.world->CreateObject("Level")->AddComponent<game::Level>();
    const Holder holder(&level);
    // One check for each way of naming the asker: a ready-made prefix, the component alone, and a
    // label together with the component.
    EXPECT_EQ(&game::LiveLevel(&holder, "X: "), &level);
    EXPECT_EQ(&game::LiveLevel(&holder, *asker), &level);
    EXPECT_EQ(&game::LiveLevel(&holder, "Box", *asker), &level);
}

// A missing service and a service that holds no level read the same.
TEST_F(LiveLevelTest, WithoutALevelNamesTheAsker) {
    // The casts give both list elements the same type, which the loop needs to deduce the list; a
    // bare nullptr beside &empty would not compile.
    for (const game::ICurrentLevel* current : {static_cast<const game::ICurrentLevel*>(nullptr),
                                               static_cast<const game::ICurrentLevel*>(&empty)}) {
        EXPECT_EQ(Message([&] { game::LiveLevel(current, "Box '/Room': "); }), "Box '/Room': no live level");
        EXPECT_EQ(Message([&] { game::LiveLevel(current, "Box", *asker); }),
                  "Box '" + asker->Owner().Path() + "': no live level");
        EXPECT_EQ(Message([&] { game::LiveLevel(current, *asker); }),
                  "LiveLevelTest.Asker on '" + asker->Owner().Path() + "': no live level");
    }
}

} // namespace
