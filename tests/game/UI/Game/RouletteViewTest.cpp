/*
 * Drives the roulette of the completed screen and checks which slot lies under the arrow, how the
 * arrow moves and when values are reported. RouletteBed opens level 1, activates the roulette
 * object and records each ChangeValue report in a vector. Tests place the arrow by hand or call
 * Play and Stop, then advance the bed in frames of 0.1 s and compare the arrow's x and the
 * recorded values.
 */
#include "game/UI/Game/RouletteView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/Game/ResultScreensBed.h"

namespace {

using results_test::ResultsBed;

// The roulette of the level scene, switched on by hand, with a recorder of its reports.
// Its slots are 80 wide from x = 70: multipliers 2, 3, 5, 3, 2; the sweep runs from x = 110
// to x = 430 in 3 s.
class RouletteBed {
  public:
    RouletteBed() {
        bed.Play(1);
        bed.Find("Canvas/CompletedScreen/Roulette")->SetActive(true);
        roulette().ChangeValue.Subscribe(
            engine::Delegate<void(int)>::Of(this, [this](int v) { reports.push_back(v); }));
    }
    // Unsubscribing here is needed because members are destroyed in reverse order: `reports` goes
    // before `bed`, whose destructor may still run frames. The delegate carries the same `this` as
    // at subscription but another lambda, so the owner has to be what matches them.
    ~RouletteBed() {
        roulette().ChangeValue.Unsubscribe(engine::Delegate<void(int)>::Of(this, [](int) {}));
    }

    game::RouletteView& roulette() { return bed.Get<game::RouletteView>("Canvas/CompletedScreen/Roulette"); }
    engine::RectTransform& arrow() {
        return bed.Get<engine::RectTransform>("Canvas/CompletedScreen/Roulette/Arrow");
    }
    // Only x changes; y and z keep the values the scene gave them.
    void PutArrowAt(float x) {
        engine::Vec3 p = arrow().Position();
        p.x = x;
        arrow().SetPosition(p);
    }

    ResultsBed bed;
    std::vector<int> reports;
};

TEST(RouletteView, TheSlotUnderTheArrowGoesByXWithBordersToTheEarlierSlot) {
    RouletteBed r;
    struct Case {
        float x;
        int value; // 0: no slot
    };
    // The slots span 70 to 150, 150 to 230 and so on up to 470. A shared border such as 150 still
    // gives the left slot's 2, and 150.5 gives 3; both outer edges, 70 and 470, count as inside.
    const Case cases[] = {{69.9f, 0},  {70, 2},  {110, 2}, {150, 2},
                          {150.5f, 3}, {270, 5}, {470, 2}, {470.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        r.PutArrowAt(c.x);
        game::RouletteSlot* slot = r.roulette().GetCurrentSlot();
        EXPECT_EQ(slot ? slot->Value() : 0, c.value);
    }
    // The arrow's height does not matter.
    r.arrow().SetPosition({270, 5, 0});
    ASSERT_NE(r.roulette().GetCurrentSlot(), nullptr);
    EXPECT_EQ(r.roulette().GetCurrentSlot()->Value(), 5);
}

TEST(RouletteView, NothingIsReportedBeforePlay) {
    RouletteBed r;
    r.PutArrowAt(270);
    r.bed.Frames(5);
    EXPECT_TRUE(r.reports.empty());
    EXPECT_FALSE(r.roulette().IsSpining());
}

TEST(RouletteView, PlaySweepsFromStartToEndAndBackReportingEveryFrame) {
    RouletteBed r;
    // Starting at 300, away from the start point, shows that Play itself moves the arrow to 110.
    r.PutArrowAt(300);
    r.roulette().Play();
    EXPECT_FLOAT_EQ(r.arrow().Position().x, 110) << "put on the start point at once";
    r.bed.Frames(1);
    EXPECT_EQ(r.reports, (std::vector<int>{2}));
    r.bed.Frames(14); // 1.5 s: half way
    // The sweep covers 320 in 3 s, about 10.7 per frame, so a tolerance of 11 allows the arrow to
    // be one frame early or late.
    EXPECT_NEAR(r.arrow().Position().x, 270, 11.0f) << "within one frame of motion";
    EXPECT_EQ(r.reports.size(), 15u) << "one report per frame, changed or not";
    EXPECT_EQ(r.reports.back(), 5);
    r.bed.Frames(15); // 3 s: the end point
    EXPECT_NEAR(r.arrow().Position().x, 430, 11.0f) << "within one frame of motion";
    r.bed.Frames(30); // 6 s: back at the start
    EXPECT_NEAR(r.arrow().Position().x, 110, 11.0f) << "within one frame of motion";
}

TEST(RouletteView, StopHaltsTheArrowAndTheHaltedSlotIsReportedEveryFrame) {
    RouletteBed r;
    r.roulette().Play();
    // At an even pace the arrow passes x = 150, where the first 3 begins, on the fourth frame.
    r.bed.FramesUntil([&] { return !r.reports.empty() && r.reports.back() == 3; });
    r.roulette().Stop();
    const float x = r.arrow().Position().x;
    // Cleared so that the ten values compared below all come from frames after Stop.
    r.reports.clear();
    r.bed.Frames(10);
    EXPECT_FLOAT_EQ(r.arrow().Position().x, x);
    EXPECT_EQ(r.reports, std::vector<int>(10, 3));
    EXPECT_TRUE(r.roulette().IsSpining()) << "the report keeps running after Stop";
}

TEST(RouletteView, FramesWithNoSlotUnderTheArrowReportNothing) {
    RouletteBed r;
    // Stop without a preceding Play starts the reports and leaves the arrow where PutArrowAt
    // places it.
    r.roulette().Stop(); // reporting on, arrow standing
    r.PutArrowAt(20);
    r.bed.Frames(5);
    EXPECT_TRUE(r.reports.empty());
    EXPECT_EQ(r.roulette().CurrentSlot(), nullptr);
}

TEST(RouletteView, AnInactiveRouletteReportsNothing) {
    RouletteBed r;
    // Play comes first, so the silence is due to the inactive object and not to a roulette that
    // was never started.
    r.roulette().Play();
    r.bed.Find("Canvas/CompletedScreen/Roulette")->SetActive(false);
    r.bed.Frames(5);
    EXPECT_TRUE(r.reports.empty());
}

} // namespace
