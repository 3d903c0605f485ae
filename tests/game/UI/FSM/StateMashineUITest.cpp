/*
 * Checks the order in which StateMashineUI leaves one screen and enters the next, and which screen
 * counts as current after a failure. Screens write their Enter and Exit calls to a shared list,
 * which Take hands over and empties. The machine doesn't tell which screen is current, so the
 * tests enter a further screen and see whose Exit comes first. A screen must be registered with
 * AddState before EnterIn accepts it.
 */
#include "game/UI/FSM/StateMashineUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/UI/FSM/IStateUI.h"
#include "support/TestWorld.h"

namespace {

using game::IStateUI;
using game::StateMashineUI;
using Lines = std::vector<std::string>;

Lines& Calls() {
    static Lines calls;
    return calls;
}

// A screen that notes its Enter and Exit, and can be told to fail in either.
class Screen : public engine::Component, public IStateUI {
  public:
    void Enter() override {
        // The note is written before the throw, so a failing call still leaves its line in the
        // list. Exit does the same.
        Calls().push_back(Owner().Name() + ".Enter");
        if (failEnter)
            throw std::runtime_error("enter failed");
    }
    void Exit() override {
        Calls().push_back(Owner().Name() + ".Exit");
        if (failExit)
            throw std::runtime_error("exit failed");
    }
    bool failEnter = false;
    bool failExit = false;
};

class StateMashineUITest : public ::testing::Test {
  protected:
    StateMashineUITest() {
        engine::ComponentRegistry::Register<StateMashineUI>("StateMashineUI");
        engine::ComponentRegistry::Register<Screen>("StateMashineUITest.Screen");
        t.Load("Main", R"({"objects": [
          {"name": "Machine", "components": [{"type": "StateMashineUI"}]},
          {"name": "Main", "components": [{"type": "StateMashineUITest.Screen"}]},
          {"name": "Menu", "components": [{"type": "StateMashineUITest.Screen"}]},
          {"name": "Shop", "active": false, "components": [{"type": "StateMashineUITest.Screen"}]},
          {"name": "Stranger", "components": [{"type": "StateMashineUITest.Screen"}]}]})");
        machine = Get<StateMashineUI>("Machine");
        main = Get<Screen>("Main");
        menu = Get<Screen>("Menu");
        shop = Get<Screen>("Shop");
        // This screen is looked up like the others but not registered, which makes it the unknown
        // one that EnterIn has to refuse.
        stranger = Get<Screen>("Stranger");
        machine->AddState(main);
        machine->AddState(menu);
        machine->AddState(shop);
        Calls().clear();
    }
    template <class T> T* Get(const char* name) {
        return t.world->ActiveScene().Find(name)->GetComponent<T>();
    }
    static Lines Take() { return std::exchange(Calls(), {}); }
    // Passes if the call throws a MissingArgumentError that names newState. A call that returns
    // normally is reported as a failure, and an exception of another type leaves the helper and
    // fails the test.
    static void ExpectNewState(const std::function<void()>& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const engine::MissingArgumentError& e) {
            EXPECT_EQ(e.ParamName(), "newState");
        }
    }

    testing_support::TestWorld t;
    StateMashineUI* machine = nullptr;
    Screen *main = nullptr, *menu = nullptr, *shop = nullptr, *stranger = nullptr;
};

TEST_F(StateMashineUITest, TheFirstEntryOnlyEntersAndEachLaterOneLeavesTheCurrentFirst) {
    machine->EnterIn(main);
    EXPECT_EQ(Take(), (Lines{"Main.Enter"}));
    machine->EnterIn(menu);
    EXPECT_EQ(Take(), (Lines{"Main.Exit", "Menu.Enter"}));
    machine->EnterIn(shop);
    EXPECT_EQ(Take(), (Lines{"Menu.Exit", "Shop.Enter"}))
        << "an inactive object's screen is entered all the same";
    machine->EnterIn(main);
    EXPECT_EQ(Take(), (Lines{"Shop.Exit", "Main.Enter"}));
}

TEST_F(StateMashineUITest, EnteringTheCurrentScreenAgainLeavesAndEntersIt) {
    machine->EnterIn(main);
    Take();
    // There is no shortcut for the current screen: it gets a full Exit and Enter.
    machine->EnterIn(main);
    EXPECT_EQ(Take(), (Lines{"Main.Exit", "Main.Enter"}));
}

TEST_F(StateMashineUITest, AScreenThatNeverRegisteredOrNoneFailsWithNewStateAndChangesNothing) {
    machine->EnterIn(main);
    Take();
    // The argument must be checked before the current screen is left. Otherwise Main.Exit would be
    // in the list, and the later switch to the menu couldn't start from the main screen.
    ExpectNewState([&] { machine->EnterIn(stranger); });
    ExpectNewState([&] { machine->EnterIn(nullptr); });
    EXPECT_TRUE(Take().empty());
    machine->EnterIn(menu);
    EXPECT_EQ(Take(), (Lines{"Main.Exit", "Menu.Enter"})) << "the main screen stayed current";
}

TEST_F(StateMashineUITest, AScreenRegisteredTwiceIsEnteredAsIfOnce) {
    machine->AddState(main);
    machine->EnterIn(main);
    // A second entry for the same screen must not double its calls, so one Main.Enter and one
    // Main.Exit are expected.
    machine->EnterIn(menu);
    EXPECT_EQ(Take(), (Lines{"Main.Enter", "Main.Exit", "Menu.Enter"}));
}

TEST_F(StateMashineUITest, AFailingExitKeepsTheOldScreenCurrent) {
    machine->EnterIn(main);
    main->failExit = true;
    EXPECT_THROW(machine->EnterIn(menu), std::runtime_error);
    // The failure is switched off because the next switch calls the same Exit again. That second
    // Main.Exit proves the main screen stayed current, as the menu was not entered.
    main->failExit = false;
    Take();
    machine->EnterIn(shop);
    EXPECT_EQ(Take(), (Lines{"Main.Exit", "Shop.Enter"}));
}

TEST_F(StateMashineUITest, AFailingEnterComesAfterTheSwitch) {
    machine->EnterIn(main);
    menu->failEnter = true;
    EXPECT_THROW(machine->EnterIn(menu), std::runtime_error);
    Take();
    // The menu became current before its Enter threw, so this switch leaves the menu and not the
    // main screen. Its failEnter flag can stay set, as the menu isn't entered again.
    machine->EnterIn(shop);
    EXPECT_EQ(Take(), (Lines{"Menu.Exit", "Shop.Enter"}));
}

TEST_F(StateMashineUITest, AScreenDestroyedWhileCurrentIsNotLeftAgain) {
    machine->EnterIn(menu);
    t.world->Destroy(t.world->ActiveScene().Find("Menu"));
    // Drops Menu.Enter and anything noted during the destruction, so the next list shows the
    // switch alone. The machine must notice that its current screen is gone and go straight to
    // Main.Enter.
    Take();
    machine->EnterIn(main);
    EXPECT_EQ(Take(), (Lines{"Main.Enter"}));
}

} // namespace
