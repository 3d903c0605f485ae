/*
 * Checks how HelpSkillButton chooses between using a booster and offering it for purchase, and
 * when its badge changes. A click on an owned booster runs its skill; otherwise the state machine
 * enters the purchase screen, here a simple counter. The badge is set at the first frame, after
 * use and on OnUpdateData from the event bus, not whenever the profile changes. Tests call Open
 * with a profile first, then click and compare skill uses, screen entries, badges and noted
 * events.
 */
#include "game/UI/Game/Buttons/HelpSkillButton.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/data/Fields.h"
#include "engine/ui/Image.h"
#include "game/Game/Hepls/FreezeHelpSkill.h"
#include "game/Game/Hepls/HelpSkill.h"
#include "game/UI/FSM/StateMashineUI.h"
#include "game/UI/Game/Buttons/IHelpSkillView.h"
#include "game/UI/LevelUiWorld.h"

namespace {

using game::HelpType;
using levelui_test::Lines;
using levelui_test::SpendingSkill;

// A stand-in purchase screen that registers at its first frame and counts its entries.
class PurchaseScreen : public engine::Component, public game::IStateUI {
  public:
    void Enter() override { ++entries; }
    void Exit() override {}
    // The machine is injected through this field before Start runs, and Start relies on it.
    void Fields(engine::FieldVisitor& v) override { engine::Inject(v, "_stateMashineUI", _machine); }
    int entries = 0;

  protected:
    // Without this registration the state machine would refuse the screen with a
    // MissingArgumentError, and no entry would be counted.
    void Start() override { _machine->AddState(this); }

  private:
    game::StateMashineUI* _machine = nullptr;
};

std::string BoosterButton(const char* name) {
    // The name doubles as object name, booster type and skill name, so it has to fit a HelpType
    // and an object under Skills. Button and badge both start with Scene.svg, which differs from
    // the two icons and so reveals a badge that was never set.
    const std::string path = std::string("Canvas/Boosters/") + name;
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform"},
        {"type": "Image", "fields": {"sprite": "sprites/Scene.svg"}},
        {"type": "Button"}, {"type": "HelpSkillButton", "fields": {"_type": ")" +
           name + R"(", "_state": "Canvas/Purchase",
           "_hasIcon": ")" +
           path + R"(/Badge", "_iconOne": "sprites/One.svg", "_iconPlus": "sprites/Plus.svg",
           "_helpSkill": "Skills/)" +
           name + R"("}}],
      "children": [{"name": "Badge", "components": [{"type": "RectTransform"},
        {"type": "Image", "fields": {"sprite": "sprites/Scene.svg"}}]},
        {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"fillMethod": "Radial360"}}]}]})";
}

class HelpSkillButtonTest : public ::testing::Test {
  protected:
    HelpSkillButtonTest() {
        // Both types must be registered before Open loads a scene that lists them.
        engine::ComponentRegistry::Register<PurchaseScreen>("HelpSkillButtonTest.Purchase");
        engine::ComponentRegistry::Register<game::FreezeHelpSkill>("FreezeHelpSkill");
    }
    // The default Freeze component is the counting skill. The freeze test passes its own JSON to
    // run the real FreezeHelpSkill instead.
    static constexpr const char* SpendingFreeze =
        R"({"type": "LevelUiWorld.SpendingSkill", "fields": {"Type": "Freeze"}})";
    // The level with its screens, a stand-in purchase screen and the Magnet and Freeze buttons;
    // `freezeSkill` is the Freeze booster's component.
    void Open(const game::UserData& user, const std::string& freezeSkill = SpendingFreeze) {
        // The profile has to be in place before the level opens, since the buttons read ownership
        // at their first frame.
        ui.storage.SetUser(user);
        ui.OpenLevel(levelui_test::GameScene(levelui_test::LevelScreens() + R"(,
              {"name": "Purchase", "components": [{"type": "HelpSkillButtonTest.Purchase"}]},
              {"name": "Boosters", "components": [{"type": "RectTransform"}, {"type": "HelpConteinerButtons"}],
               "children": [)" + BoosterButton("Magnet") +
                                                 "," + BoosterButton("Freeze") + "]}",
                                             R"({"name": "Skills", "children": [
                 {"name": "Magnet", "components": [{"type": "LevelUiWorld.SpendingSkill", "fields": {"Type": "Magnet"}}]},
                 {"name": "Freeze", "components": [)" +
                                                 freezeSkill + "]}]}"));
        // Opening the level may leave notes of its own; they are dropped so that a test sees what
        // its clicks raise.
        notes.Take();
    }
    std::string Badge(const char* name) {
        // An image without a sprite gives an empty path, which equals none of the expected
        // pictures.
        const auto& sprite =
            ui.Get<engine::Image>(std::string("Canvas/Boosters/") + name + "/Badge")->GetSprite();
        return sprite ? sprite->AssetPath() : "";
    }
    void Click(const char* name) { ui.Click(std::string("Canvas/Boosters/") + name); }
    SpendingSkill* Skill(const char* name) { return ui.Get<SpendingSkill>(std::string("Skills/") + name); }
    PurchaseScreen* Purchase() { return ui.Get<PurchaseScreen>("Canvas/Purchase"); }
    bool Owns(HelpType type) { return ui.storage.HasHelp(type); }
    static void UpdateData() {
        // Raises the announcement by itself, with no purchase behind it, so a test can change the
        // profile first and choose when the buttons hear of it.
        game::EventBusSystem::EventBus::RaiseEvent<game::IHelpSkillView>(
            [](game::IHelpSkillView& v) { v.OnUpdateData(); });
    }

    // Declared before the world, so it is built first and destroyed last.
    levelui_test::BusNotes notes;
    levelui_test::LevelUiWorld ui;
};

TEST_F(HelpSkillButtonTest, TheBadgeShowsOwnershipFromTheFirstFrame) {
    Open(levelui_test::LevelUiWorld::Profile({HelpType::Freeze}));
    // The profile owns Freeze alone, so the two badges differ: plus for Magnet and one for Freeze.
    EXPECT_EQ(Badge("Magnet"), "sprites/Plus.svg");
    EXPECT_EQ(Badge("Freeze"), "sprites/One.svg");
}

TEST_F(HelpSkillButtonTest, ABoosterNotOwnedOpensThePurchaseScreenAndHoldsTheCountdown) {
    Open(levelui_test::LevelUiWorld::Profile({}));
    Click("Magnet");
    EXPECT_EQ(Purchase()->entries, 1);
    EXPECT_EQ(notes.Take(), (Lines{"OnStopTimer"})) << "leaving the main screen holds the countdown";
    // The click must take one path and not both: the screen is entered once and the skill isn't
    // used.
    EXPECT_EQ(Skill("Magnet")->uses, 0);
    EXPECT_EQ(Badge("Magnet"), "sprites/Plus.svg");
}

TEST_F(HelpSkillButtonTest, AnOwnedBoosterIsUsedAndItsBadgeTurnsToPlusThenTheNextClickOffersAPurchase) {
    Open(levelui_test::LevelUiWorld::Profile({HelpType::Magnet, HelpType::Freeze}));
    Click("Magnet");
    EXPECT_EQ(Skill("Magnet")->uses, 1);
    // Using the booster takes it out of the profile, which is why the badge turns to plus and the
    // second click goes to the purchase screen. The use count stays at 1 while the entries go from
    // 0 to 1.
    EXPECT_FALSE(Owns(HelpType::Magnet));
    EXPECT_EQ(Badge("Magnet"), "sprites/Plus.svg");
    EXPECT_EQ(Badge("Freeze"), "sprites/One.svg") << "the other booster is still owned";
    EXPECT_EQ(Purchase()->entries, 0);
    EXPECT_TRUE(notes.Take().empty()) << "using a booster stays on the main screen";

    Click("Magnet");
    EXPECT_EQ(Skill("Magnet")->uses, 1);
    EXPECT_EQ(Purchase()->entries, 1);
}

TEST_F(HelpSkillButtonTest, APurchaseTurnsTheBadgeBackWithoutAClick) {
    Open(levelui_test::LevelUiWorld::Profile({}));
    // Writes to the storage directly, which announces nothing, so the badge still shows the old
    // state until UpdateData.
    ui.storage.AddHelp(HelpType::Freeze);
    EXPECT_EQ(Badge("Freeze"), "sprites/Plus.svg") << "the badge follows the announcement, not the profile";
    UpdateData();
    EXPECT_EQ(Badge("Freeze"), "sprites/One.svg");
    EXPECT_EQ(Badge("Magnet"), "sprites/Plus.svg");
}

TEST_F(HelpSkillButtonTest, ADisabledButtonMissesTheAnnouncementAndIgnoresClicks) {
    Open(levelui_test::LevelUiWorld::Profile({}));
    // Disabling the component ends both of its subscriptions, to the event bus and to the button's
    // clicks. Freeze is owned afterwards, yet the badge stays at plus and neither the skill nor
    // the purchase screen is reached.
    ui.Get<game::HelpSkillButton>("Canvas/Boosters/Freeze")->SetEnabled(false);
    ui.storage.AddHelp(HelpType::Freeze);
    UpdateData();
    EXPECT_EQ(Badge("Freeze"), "sprites/Plus.svg");
    Click("Freeze");
    EXPECT_EQ(Skill("Freeze")->uses, 0);
    EXPECT_EQ(Purchase()->entries, 0);
}

TEST_F(HelpSkillButtonTest, AProfileWithoutTheBoostersEntryFailsAtTheFirstFrameAndEveryClickFails) {
    game::UserData user = levelui_test::LevelUiWorld::Profile({HelpType::Magnet, HelpType::Freeze});
    // Removes Magnet's entry altogether, which is not the same as an entry that says it isn't
    // owned. The Magnet button then has no _currentHelp, while Freeze keeps its entry and works as
    // usual.
    user.Helps->erase(user.Helps->begin());
    Open(user);
    EXPECT_EQ(Badge("Magnet"), "sprites/Scene.svg") << "the badge keeps the scene's picture";
    EXPECT_EQ(Badge("Freeze"), "sprites/One.svg");
    bool named = false;
    for (const auto& line : ui.w.t.errors)
        named = named || line.find("'_currentHelp'") != std::string::npos;
    EXPECT_TRUE(named);

    // Clears the first-frame errors, so the single error counted below comes from the click. That
    // click must fail before it reaches either the skill or the purchase screen.
    ui.w.t.errors.clear();
    Click("Magnet");
    EXPECT_EQ(Skill("Magnet")->uses, 0);
    EXPECT_EQ(Purchase()->entries, 0);
    ASSERT_EQ(ui.w.t.errors.size(), 1u);
    EXPECT_NE(ui.w.t.errors[0].find("MissingObjectError"), std::string::npos) << ui.w.t.errors[0];
}

TEST_F(HelpSkillButtonTest, TheFreezeButtonIsNotInteractableWhileItsFreezeRuns) {
    ui.w.t.Load("Initialize", levelui_test::StartUpScene(180));
    ui.w.t.files.Write("sprites/Fill.svg",
                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"></svg>)");
    Open(levelui_test::LevelUiWorld::Profile({HelpType::Freeze}),
         R"({"type": "FreezeHelpSkill", "fields": {"Type": "Freeze", "_timeFreeze": 2,
              "_fillingBar": "Canvas/Boosters/Freeze/Fill", "_button": "Canvas/Boosters/Freeze"}})");
    auto* button = ui.Get<engine::Button>("Canvas/Boosters/Freeze");
    auto* fill = ui.Get<engine::Image>("Canvas/Boosters/Freeze/Fill");
    // The starting state is checked first, so the changes after the click can be put down to the
    // freeze.
    ASSERT_TRUE(button->IsInteractable());
    EXPECT_FALSE(fill->Enabled());

    Click("Freeze");
    EXPECT_FALSE(button->IsInteractable());
    // Starting the freeze raises OnFreezeOn alone. No OnStopTimer appears, as the main screen
    // isn't left.
    EXPECT_EQ(notes.Take(), (Lines{"OnFreezeOn"}));
    EXPECT_TRUE(fill->Enabled());
    EXPECT_EQ(Badge("Freeze"), "sprites/Plus.svg");
    // The booster is already spent, so a click that got through would open the purchase screen.
    // The count of 0 shows that the button itself blocks it.
    Click("Freeze");
    EXPECT_EQ(Purchase()->entries, 0) << "a click during the freeze does nothing";

    // The 24 frames of 0.125 add up to 3, which is past the _timeFreeze of 2; 16 frames would land
    // exactly on it. The step is a power of two, so adding it up brings no rounding error.
    ui.w.t.Frames(24, 0.125f);
    EXPECT_TRUE(button->IsInteractable()) << "the freeze is over";
    Click("Freeze");
    EXPECT_EQ(Purchase()->entries, 1) << "spent, so the next click offers a purchase";
}

} // namespace
