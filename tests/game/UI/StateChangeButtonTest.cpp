/*
 * Checks how a button with a target path moves the UI state machine from one screen to another.
 * The test screens add themselves to the machine when they start and write their Enter and Exit
 * calls to one shared list, which the fixture empties after opening the level and again with each
 * click. Comparing the list after a click therefore shows both which screens were called and in
 * what order.
 */
#include "game/UI/StateChangeButton.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/data/Fields.h"
#include "game/UI/FSM/StateMashineUI.h"
#include "game/UI/LevelUiWorld.h"

namespace {

using levelui_test::Lines;

// The list is a function static, so it is shared by every screen and outlives a single test.
Lines& Calls() {
    static Lines calls;
    return calls;
}

// A screen that registers at its first frame and notes its Enter and Exit.
class NotedScreen : public engine::Component, public game::IStateUI {
  public:
    void Enter() override { Calls().push_back(Owner().Name() + ".Enter"); }
    void Exit() override { Calls().push_back(Owner().Name() + ".Exit"); }
    void Fields(engine::FieldVisitor& v) override { engine::Inject(v, "_stateMashineUI", _machine); }

  protected:
    void Start() override { _machine->AddState(this); }

  private:
    // Null until Fields injects it, which has to happen before Start uses it.
    game::StateMashineUI* _machine = nullptr;
};

class StateChangeButtonTest : public ::testing::Test {
  protected:
    StateChangeButtonTest() {
        // The level text refers to the screen by this name, so it is registered before OpenLevel.
        engine::ComponentRegistry::Register<NotedScreen>("StateChangeButtonTest.Screen");
        auto button = [](const char* name, const char* target) {
            return std::string(R"({"name": ")") + name +
                   R"(", "components": [{"type": "Button"}, {"type": "StateChangeButton",
                     "fields": {"_state": ")" +
                   target + R"("}}]})";
        };
        ui.OpenLevel(levelui_test::GameScene(
            R"({"name": "Home", "components": [{"type": "StateChangeButtonTest.Screen"}]},
               {"name": "Shop", "components": [{"type": "StateChangeButtonTest.Screen"}]},
               {"name": "Plain"},)" +
            button("ToHome", "Canvas/Home") + "," + button("ToShop", "Canvas/Shop") + "," +
            button("ToPlain", "Canvas/Plain")));
        // Drops lines left by an earlier test or noted while the level opened.
        Calls().clear();
    }
    // Hands over the lines and leaves the list empty, so each result holds just what was noted
    // since the previous click.
    Lines Click(const std::string& name) {
        ui.Click("Canvas/" + name);
        return std::exchange(Calls(), {});
    }

    levelui_test::LevelUiWorld ui;
};

TEST_F(StateChangeButtonTest, AClickEntersTheTargetScreenAfterLeavingTheCurrentOne) {
    EXPECT_EQ(Click("ToHome"), (Lines{"Home.Enter"}));
    ui.Find("Canvas/Shop")->SetActive(false);
    EXPECT_EQ(Click("ToShop"), (Lines{"Home.Exit", "Shop.Enter"})) << "a screen on an inactive object counts";
    EXPECT_EQ(Click("ToShop"), (Lines{"Shop.Exit", "Shop.Enter"}))
        << "the current screen is left and entered";
}

TEST_F(StateChangeButtonTest, ATargetWithoutAScreenFailsWithNewStateOnEveryClickAndChangesNothing) {
    Click("ToHome");
    // Starts the error count from zero, so that the size of 1 below belongs to a single click.
    ui.w.t.errors.clear();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Click("ToPlain").empty());
        ASSERT_EQ(ui.w.t.errors.size(), 1u);
        EXPECT_NE(ui.w.t.errors[0].find("newState"), std::string::npos) << ui.w.t.errors[0];
        ui.w.t.errors.clear();
    }
    // Home.Exit is the proof: had the failed clicks cleared or replaced the current screen, the
    // machine would have had no Home to leave.
    EXPECT_EQ(Click("ToShop"), (Lines{"Home.Exit", "Shop.Enter"})) << "the home screen stayed current";
}

} // namespace
