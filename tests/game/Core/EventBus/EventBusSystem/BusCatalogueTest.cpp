/*
 * Checks the game's bus interfaces in two ways. A compile-time assertion requires each of ten
 * interfaces to satisfy the bus concept and to be abstract, and two tests then drive a single
 * subscriber that implements them all. The first test raises events and compares the journal of
 * handler names, and the second reads back the pointers returned by the two query methods. The bus
 * is reached through static calls and outlives each test, so both tests unsubscribe their local
 * subscriber before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "game/Core/EventBus/EventBusSystem/EventBus.h"
#include "game/Game/IBoxConteiner.h"
#include "game/Game/IBoxItem.h"
#include "game/Game/IGameSession.h"
#include "game/Game/IItemsPlaceConteiner.h"
#include "game/Game/ITimer.h"
#include "game/UI/Game/Buttons/IHelpSkillView.h"
#include "game/UI/Game/IGameProgress.h"
#include "game/UI/Game/IGameView.h"
#include "game/_trash/ISoundEffects.h"
#include "game/_trash/ITutorial.h"

namespace {

namespace ebs = game::EventBusSystem;
using Bus = ebs::EventBus;
using namespace game;

// Folds both conditions over the pack with &&, so one failing type makes the whole constant false.
// An empty pack would yield true.
template <class... Ts>
constexpr bool AllBusInterfaces = ((ebs::BusInterface<Ts> && std::is_abstract_v<Ts>)&&...);
// A change that makes one of these interfaces concrete, or breaks the concept, stops the build
// here before a test runs.
static_assert(AllBusInterfaces<IBoxConteiner, IBoxItem, IGameSession, IItemsPlaceConteiner, ITimer,
                               IGameProgress, IGameView, IHelpSkillView, ISoundEffects, ITutorial>);

// Implements the whole catalogue, so every declaration is exercised with its real signature.
class Everything
    : public ebs::GlobalSubscriber<IBoxConteiner, IBoxItem, IGameSession, IItemsPlaceConteiner, ITimer,
                                   IGameProgress, IGameView, IHelpSkillView, ISoundEffects, ITutorial> {
  public:
    // Handler names in call order. The two progress handlers also append their argument, so the
    // value that arrived is checked as well.
    std::vector<std::string> Heard;
    // Handed out by SpawnItem. It stays null until a test sets it.
    Item* Released = nullptr;
    ItemPlace* Place = nullptr;

    void OnAddItemRoom(Item*) override { Heard.push_back("OnAddItemRoom"); }
    void OnSpawnItem(Item*) override { Heard.push_back("OnSpawnItem"); }
    void OnSpawnCompleted(Item*) override { Heard.push_back("OnSpawnCompleted"); }
    void OnTakeItem(Item*) override { Heard.push_back("OnTakeItem"); }
    // Leaves no trace in Heard, as GetItemPlace does. A query is observed through its return value
    // only.
    Item* SpawnItem() override { return Released; }
    void OnCompleteLevel() override { Heard.push_back("OnCompleteLevel"); }
    void OnAddStar() override { Heard.push_back("OnAddStar"); }
    void OnFreezeOn() override { Heard.push_back("OnFreezeOn"); }
    void OnFreezeOff() override { Heard.push_back("OnFreezeOff"); }
    void OnStartTimer() override { Heard.push_back("OnStartTimer"); }
    void OnStopTimer() override { Heard.push_back("OnStopTimer"); }
    void OnHighlightItem(Item*) override { Heard.push_back("OnHighlightItem"); }
    ItemPlace* GetItemPlace(Item*) override { return Place; }
    void OnChangeTimer(const std::string& time) override { Heard.push_back("OnChangeTimer " + time); }
    void OnChangeProgress(float value) override {
        // std::to_string prints six decimals, so 0.5f is recorded as "OnChangeProgress 0.500000".
        Heard.push_back("OnChangeProgress " + std::to_string(value));
    }
    void OnEnter() override { Heard.push_back("OnEnter"); }
    void OnExit() override { Heard.push_back("OnExit"); }
    void OnUpdateData() override { Heard.push_back("OnUpdateData"); }
    void PlayItemOnPlace() override { Heard.push_back("PlayItemOnPlace"); }
};

TEST(BusCatalogue, OneSubscriberHearsEveryInterfaceItImplements) {
    Everything all;
    Bus::Subscribe(all);
    // Null is enough as the item, because the handlers in Everything ignore their pointer
    // argument.
    Bus::RaiseEvent<IBoxItem>([](IBoxItem& s) { s.OnAddItemRoom(nullptr); });
    Bus::RaiseEvent<IBoxItem>([](IBoxItem& s) { s.OnSpawnItem(nullptr); });
    Bus::RaiseEvent<IBoxItem>([](IBoxItem& s) { s.OnSpawnCompleted(nullptr); });
    Bus::RaiseEvent<IBoxItem>([](IBoxItem& s) { s.OnTakeItem(nullptr); });
    Bus::RaiseEvent<IGameSession>([](IGameSession& s) { s.OnCompleteLevel(); });
    Bus::RaiseEvent<IGameSession>([](IGameSession& s) { s.OnAddStar(); });
    Bus::RaiseEvent<ITimer>([](ITimer& t) { t.OnFreezeOn(); });
    Bus::RaiseEvent<ITimer>([](ITimer& t) { t.OnFreezeOff(); });
    Bus::RaiseEvent<ITimer>([](ITimer& t) { t.OnStartTimer(); });
    Bus::RaiseEvent<ITimer>([](ITimer& t) { t.OnStopTimer(); });
    Bus::RaiseEvent<IItemsPlaceConteiner>([](IItemsPlaceConteiner& s) { s.OnHighlightItem(nullptr); });
    Bus::RaiseEvent<IGameProgress>([](IGameProgress& s) { s.OnChangeTimer("01:05"); });
    Bus::RaiseEvent<IGameProgress>([](IGameProgress& s) { s.OnChangeProgress(0.5f); });
    Bus::RaiseEvent<IGameView>([](IGameView& s) { s.OnEnter(); });
    Bus::RaiseEvent<IGameView>([](IGameView& s) { s.OnExit(); });
    Bus::RaiseEvent<IHelpSkillView>([](IHelpSkillView& s) { s.OnUpdateData(); });
    Bus::RaiseEvent<ISoundEffects>([](ISoundEffects& s) { s.PlayItemOnPlace(); });
    int tutorialReached = 0;
    // ITutorial has no operation to call, so the lambda itself counts how often the bus reaches a
    // subscriber.
    Bus::RaiseEvent<ITutorial>([&tutorialReached](ITutorial&) { ++tutorialReached; });
    Bus::Unsubscribe(all);
    // Raised after the unsubscribe, so it must add nothing. A subscriber still registered would
    // put a second "OnStartTimer" at the end of Heard.
    Bus::RaiseEvent<ITimer>([](ITimer& t) { t.OnStartTimer(); });

    // Follows the order of the raises above: 17 entries, with "OnStartTimer" once although it is
    // raised twice.
    const std::vector<std::string> expected = {"OnAddItemRoom",
                                               "OnSpawnItem",
                                               "OnSpawnCompleted",
                                               "OnTakeItem",
                                               "OnCompleteLevel",
                                               "OnAddStar",
                                               "OnFreezeOn",
                                               "OnFreezeOff",
                                               "OnStartTimer",
                                               "OnStopTimer",
                                               "OnHighlightItem",
                                               "OnChangeTimer 01:05",
                                               "OnChangeProgress 0.500000",
                                               "OnEnter",
                                               "OnExit",
                                               "OnUpdateData",
                                               "PlayItemOnPlace"};
    EXPECT_EQ(all.Heard, expected);
    EXPECT_EQ(tutorialReached, 1) << "an interface without operations is still a bus interface";
}

// An answer travels back through the lambda's captured variable, which the call assigns while the
// raise is running.
TEST(BusCatalogue, QueriesHandTheRaiserTheSubscribersAnswer) {
    Everything box;
    int itemStandIn = 0, placeStandIn = 0;
    // The addresses of two local ints serve as distinct non-null pointers. They are only compared
    // and must not be dereferenced, since no Item or ItemPlace lives there.
    box.Released = reinterpret_cast<Item*>(&itemStandIn);
    box.Place = reinterpret_cast<ItemPlace*>(&placeStandIn);
    Bus::Subscribe(box);

    Item* spawned = nullptr;
    Bus::RaiseEvent<IBoxConteiner>([&spawned](IBoxConteiner& s) { spawned = s.SpawnItem(); });
    ItemPlace* place = nullptr;
    Bus::RaiseEvent<IItemsPlaceConteiner>([&](IItemsPlaceConteiner& s) { place = s.GetItemPlace(spawned); });
    Bus::Unsubscribe(box);

    EXPECT_EQ(spawned, box.Released);
    EXPECT_EQ(place, box.Place);
}

} // namespace
