/*
 * Exercises the static event bus with small interfaces: delivery order, changes made during a
 * dispatch, nested raises, failing handlers, queries and base-class offsets. Recorders append to
 * the fixture's Journal and can run a hook in the middle of a dispatch, which is how tests
 * subscribe, unsubscribe or raise from inside a handler. Ping raises the numbered event, and Slots
 * copies the bus's list for comparison. Registrations live in the bus and not in the fixture, so a
 * test must remove its own before it ends.
 */
#include "game/Core/EventBus/EventBusSystem/EventBus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace {

namespace ebs = game::EventBusSystem;
using Bus = ebs::EventBus;

struct IPing : virtual ebs::IGlobalSubscriber {
    virtual void OnPing(int round) = 0;
};
struct IPong : virtual ebs::IGlobalSubscriber {
    virtual void OnPong() = 0;
};
// The operation returns a value, which lets a raise act as a query.
struct IAsk : virtual ebs::IGlobalSubscriber {
    virtual const int* Answer() = 0;
};
// Must stay without a subscriber in this program, since a list remains in the bus even after its
// last subscriber leaves.
struct INeverSubscribed : virtual ebs::IGlobalSubscriber {
    virtual void OnAnything() = 0;
};

// Writes "<name>.Ping<round>" / "<name>.Pong" to a shared journal, then runs its hook.
class Recorder : public ebs::GlobalSubscriber<IPing, IPong> {
  public:
    // The journal is held by reference and must outlive the recorder. The fixture's Journal does,
    // as recorders are locals of the test body.
    Recorder(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal) {}
    // One Unsubscribe drops one registration, so a recorder subscribed twice needs two. Without
    // this loop the bus would keep pointers to a destroyed object.
    ~Recorder() override {
        while (_registrations > 0)
            Unsubscribe();
    }

    void Subscribe() {
        Bus::Subscribe(*this);
        ++_registrations;
    }
    // Calls the bus even when the count is zero, so tests can try to remove a recorder that was
    // never registered. The guard keeps the count from going negative, and the count reaching zero
    // ends the destructor's loop.
    void Unsubscribe() {
        Bus::Unsubscribe(*this);
        if (_registrations > 0)
            --_registrations;
    }

    // Empty by default. It runs after the journal entry is written, so a handler that throws from
    // its hook has still left its line.
    std::function<void(int round)> OnPingHook;

    void OnPing(int round) override {
        _journal.push_back(_name + ".Ping" + std::to_string(round));
        if (OnPingHook)
            OnPingHook(round);
    }
    void OnPong() override { _journal.push_back(_name + ".Pong"); }

  private:
    std::string _name;
    std::vector<std::string>& _journal;
    // Registrations not yet undone, counted here independently of the bus's own lists.
    int _registrations = 0;
};

// Answers a query with a fixed pointer, or throws. It does not unsubscribe itself, so the test
// that registers it has to.
class Answerer : public ebs::GlobalSubscriber<IAsk> {
  public:
    Answerer(const int* answer, bool fails, int& calls) : _answer(answer), _fails(fails), _calls(calls) {}
    const int* Answer() override {
        // Counted before the possible throw, so failed calls are included.
        ++_calls;
        if (_fails)
            throw engine::MissingObjectError("no answer");
        return _answer;
    }

  private:
    const int* _answer;
    bool _fails;
    int& _calls;
};

// Returns a copy, so a snapshot taken inside a handler keeps its null slots after the list is
// purged. An interface without a list gives an empty vector.
template <class T> std::vector<ebs::IGlobalSubscriber*> Slots() {
    const auto* list = Bus::GetSubscribers<T>();
    return list ? list->List : std::vector<ebs::IGlobalSubscriber*>{};
}

// Converts to the base pointer type the list stores, so expected slots compare equal to the real
// ones.
ebs::IGlobalSubscriber* Id(Recorder& r) {
    return &r;
}

void Ping(int round) {
    Bus::RaiseEvent<IPing>([round](IPing& s) { s.OnPing(round); });
}

// Every test starts and ends with no registration under the test interfaces, and sees the
// error lines the bus writes.
class EventBus : public ::testing::Test {
  protected:
    // A registration left by an earlier test would add journal lines and slots, so the test stops
    // here instead of failing later in a confusing way.
    void SetUp() override {
        ASSERT_TRUE(Slots<IPing>().empty());
        ASSERT_TRUE(Slots<IPong>().empty());
        // The sink captures this, so it has to be removed before the fixture is destroyed. Every
        // level other than Error goes to Infos.
        _sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            (level == engine::LogLevel::Error ? Errors : Infos).emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(_sink);
        // The test body's locals are already destroyed at this point, so recorders have undone
        // their registrations.
        EXPECT_TRUE(Slots<IPing>().empty()) << "a test left a registration behind";
        EXPECT_TRUE(Slots<IPong>().empty()) << "a test left a registration behind";
    }

    std::vector<std::string> Journal;
    std::vector<std::string> Errors;
    std::vector<std::string> Infos;

  private:
    int _sink = 0;
};

TEST_F(EventBus, SubscriberOfTwoInterfacesHearsBothAndOneUnsubscribeRemovesItFromBoth) {
    Recorder a("A", Journal);
    a.Subscribe();
    Ping(1);
    Bus::RaiseEvent<IPong>([](IPong& s) { s.OnPong(); });
    EXPECT_EQ(Journal, (std::vector<std::string>{"A.Ping1", "A.Pong"}));

    a.Unsubscribe();
    Ping(2);
    Bus::RaiseEvent<IPong>([](IPong& s) { s.OnPong(); });
    // Still the two entries from before, so neither raise reached A after the single unsubscribe.
    EXPECT_EQ(Journal.size(), 2u);
}

// The slots are A, B, A. Dropping the earlier A leaves B, A, which is why B comes first in the
// second raise.
TEST_F(EventBus, SecondSubscriptionDeliversTwiceAndUnsubscribeDropsTheEarlierOne) {
    Recorder a("A", Journal), b("B", Journal);
    a.Subscribe();
    b.Subscribe();
    a.Subscribe();
    Ping(1);
    EXPECT_EQ(Journal, (std::vector<std::string>{"A.Ping1", "B.Ping1", "A.Ping1"}));

    a.Unsubscribe();
    Journal.clear();
    Ping(2);
    EXPECT_EQ(Journal, (std::vector<std::string>{"B.Ping2", "A.Ping2"}));
}

TEST_F(EventBus, RemovalDuringDispatchSkipsTheRemovedAndPurgesAtTheEnd) {
    struct Case {
        const char* name;
        int actor;  // index of the handler that unsubscribes
        int victim; // index unsubscribed (3 = never registered)
        std::vector<std::string> firstRaise;
        std::vector<std::string> secondRaise;
    };
    // The victim's position decides the first raise. C, removed by A, has not been reached yet and
    // misses Ping1, while A, removed by B, has already been called and stays in the journal. The
    // second raise shows who is left.
    const Case cases[] = {
        {"itself", 0, 0, {"A.Ping1", "B.Ping1", "C.Ping1"}, {"B.Ping2", "C.Ping2"}},
        {"a later one", 0, 2, {"A.Ping1", "B.Ping1"}, {"A.Ping2", "B.Ping2"}},
        {"an earlier one", 1, 0, {"A.Ping1", "B.Ping1", "C.Ping1"}, {"B.Ping2", "C.Ping2"}},
        {"the last one by the last", 2, 2, {"A.Ping1", "B.Ping1", "C.Ping1"}, {"A.Ping2", "B.Ping2"}},
        {"one never registered", 1, 3, {"A.Ping1", "B.Ping1", "C.Ping1"}, {"A.Ping2", "B.Ping2", "C.Ping2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal.clear();
        // D is built but never subscribed, which makes it the victim in the last case. The array
        // is destroyed at the end of each pass, so every case starts with an empty list.
        Recorder r[] = {{"A", Journal}, {"B", Journal}, {"C", Journal}, {"D", Journal}};
        for (int i = 0; i < 3; ++i)
            r[i].Subscribe();
        bool flagged = false;
        r[c.actor].OnPingHook = [&](int round) {
            // Only the first raise removes anything, so the second one shows the settled list.
            if (round != 1)
                return;
            r[c.victim].Unsubscribe();
            // Read while the dispatch is still running, because the flag is cleared again by the
            // time Ping returns.
            flagged = Bus::GetSubscribers<IPing>()->NeedsCleanUp();
        };

        Ping(1);
        EXPECT_EQ(Journal, c.firstRaise);
        EXPECT_EQ(flagged, c.victim != 3) << "only an emptied slot asks for the purge";
        const auto* list = Bus::GetSubscribers<IPing>();
        // Three recorders were subscribed. The emptied slot is gone after the raise, leaving two,
        // or three if the victim was never registered.
        EXPECT_EQ(list->List.size(), c.victim == 3 ? 3u : 2u);
        EXPECT_EQ(std::count(list->List.begin(), list->List.end(), nullptr), 0);
        EXPECT_FALSE(list->NeedsCleanUp());
        EXPECT_FALSE(list->Executing);

        Journal.clear();
        Ping(2);
        EXPECT_EQ(Journal, c.secondRaise);
    }
}

TEST_F(EventBus, NestedRaiseReachesEveryRegistrationThenTheOuterGoesOn) {
    Recorder a("A", Journal), b("B", Journal), c("C", Journal);
    a.Subscribe();
    b.Subscribe();
    c.Subscribe();
    b.OnPingHook = [](int round) {
        // The nested raise reaches B again. Without the round check, B would raise from its own
        // handler without end.
        if (round == 1)
            Ping(2);
    };
    Ping(1);
    // The inner raise runs over all three slots while the outer one is paused at B, so C hears
    // round 2 before round 1.
    EXPECT_EQ(Journal,
              (std::vector<std::string>{"A.Ping1", "B.Ping1", "A.Ping2", "B.Ping2", "C.Ping2", "C.Ping1"}));
}

// Trace: A and B hear round 1, then B raises round 2. There A empties C's slot, so the inner raise
// skips it, and so does the outer one when it resumes. C hears neither round, and the slot is
// purged only once the outer raise ends.
TEST_F(EventBus, RemovalDuringDispatchEmptiesSlotUntilOutermostEnds) {
    Recorder a("A", Journal), b("B", Journal), c("C", Journal);
    a.Subscribe();
    b.Subscribe();
    c.Subscribe();
    a.OnPingHook = [&](int round) {
        if (round == 2)
            c.Unsubscribe();
    };
    std::vector<ebs::IGlobalSubscriber*> afterInner;
    bool executingAfterInner = false, flaggedAfterInner = false;
    b.OnPingHook = [&](int round) {
        if (round != 1)
            return;
        Ping(2);
        const auto* list = Bus::GetSubscribers<IPing>();
        // Copied in the handler, since the outer raise purges this same list before the checks
        // below run.
        afterInner = list->List;
        executingAfterInner = list->Executing;
        flaggedAfterInner = list->NeedsCleanUp();
    };

    Ping(1);
    EXPECT_EQ(Journal, (std::vector<std::string>{"A.Ping1", "B.Ping1", "A.Ping2", "B.Ping2"}));
    EXPECT_EQ(afterInner, (std::vector<ebs::IGlobalSubscriber*>{Id(a), Id(b), nullptr}));
    EXPECT_TRUE(executingAfterInner) << "the inner end must not close the outer dispatch";
    EXPECT_TRUE(flaggedAfterInner);
    EXPECT_EQ(Slots<IPing>(), (std::vector<ebs::IGlobalSubscriber*>{Id(a), Id(b)}));
    EXPECT_FALSE(Bus::GetSubscribers<IPing>()->Executing);
}

// Each interface has its own list and its own executing state. During a ping the IPing list only
// empties B's slot, while the idle IPong list erases B at once.
TEST_F(EventBus, RemovalDuringDispatchOfOneInterfaceRemovesAtOnceUnderAnother) {
    Recorder a("A", Journal), b("B", Journal);
    a.Subscribe();
    b.Subscribe();
    std::vector<ebs::IGlobalSubscriber*> pingSlots, pongSlots;
    a.OnPingHook = [&](int) {
        b.Unsubscribe();
        pingSlots = Slots<IPing>();
        pongSlots = Slots<IPong>();
    };
    Ping(1);
    EXPECT_EQ(pingSlots, (std::vector<ebs::IGlobalSubscriber*>{Id(a), nullptr}));
    EXPECT_EQ(pongSlots, (std::vector<ebs::IGlobalSubscriber*>{Id(a)}));
    // B was removed before its turn, so it does not hear even this raise.
    EXPECT_EQ(Journal, (std::vector<std::string>{"A.Ping1"}));
}

TEST_F(EventBus, SubscriptionDuringDispatchWaitsForTheNextRaise) {
    Recorder a("A", Journal), b("B", Journal), d("D", Journal);
    a.Subscribe();
    b.Subscribe();
    a.OnPingHook = [&](int round) {
        // Limited to round 1, because a second subscription in round 2 would register D twice.
        if (round == 1)
            d.Subscribe();
    };
    Ping(1);
    EXPECT_EQ(Journal, (std::vector<std::string>{"A.Ping1", "B.Ping1"}));
    // D was appended during the raise but not called by it. The new slot exists at once, and only
    // its delivery waits.
    EXPECT_EQ(Slots<IPing>(), (std::vector<ebs::IGlobalSubscriber*>{Id(a), Id(b), Id(d)}));

    Journal.clear();
    Ping(2);
    EXPECT_EQ(Journal, (std::vector<std::string>{"A.Ping2", "B.Ping2", "D.Ping2"}));
}

TEST_F(EventBus, FailingHandlerIsLoggedAndTheOthersStillHearTheEvent) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        // Fragments that must all appear in the one logged line, next to the interface name.
        std::vector<std::string> inLine;
    };
    // The last case throws an int, which has no type name or message to report as an exception
    // object would, so the line says "unknown exception".
    const Case cases[] = {
        {"missing argument",
         [] { throw engine::MissingArgumentError("item"); },
         {"MissingArgumentError", "Value cannot be null. (Parameter 'item')"}},
        {"missing object",
         [] { throw engine::MissingObjectError("List not found"); },
         {"MissingObjectError", "List not found"}},
        {"std error", [] { throw std::out_of_range("index 7"); }, {"out_of_range: index 7"}},
        {"not an exception", [] { throw 42; }, {"unknown exception"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal.clear();
        Errors.clear();
        Recorder a("A", Journal), b("B", Journal);
        a.Subscribe();
        b.Subscribe();
        a.OnPingHook = [&](int) { c.fail(); };

        bool raiserWentOn = false;
        // The flag is set after Ping inside the same block, so it shows that control returned to
        // the raiser normally.
        EXPECT_NO_THROW({
            Ping(1);
            raiserWentOn = true;
        });
        EXPECT_TRUE(raiserWentOn);
        EXPECT_EQ(Journal, (std::vector<std::string>{"A.Ping1", "B.Ping1"}));
        // Fatal on mismatch, because the following checks index Errors[0].
        ASSERT_EQ(Errors.size(), 1u);
        EXPECT_NE(Errors[0].find("IPing"), std::string::npos) << Errors[0];
        for (const std::string& part : c.inLine)
            EXPECT_NE(Errors[0].find(part), std::string::npos) << Errors[0];
        // A handler's exception must not leave the list marked as executing, or later removals
        // would only empty slots instead of erasing them.
        EXPECT_FALSE(Bus::GetSubscribers<IPing>()->Executing);
    }
}

TEST_F(EventBus, QueryYieldsTheAnswerOfTheLastSubscriberWhoseCallSucceeded) {
    const int first = 1, second = 2;
    struct Case {
        const char* name;
        // At most two entries, because the answers array below has two elements and is indexed by
        // position.
        std::vector<bool> fails; // one subscriber per entry; answers first, second...
        const int* expected;
    };
    const Case cases[] = {
        {"no subscriber", {}, nullptr},       {"one", {false}, &first},
        {"two", {false, false}, &second},     {"the later fails", {false, true}, &first},
        {"both fail", {true, true}, nullptr},
    };
    const int* answers[] = {&first, &second};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        // Held by pointer so that growth of the vector does not move subscribers whose addresses
        // the bus already has.
        std::vector<std::unique_ptr<Answerer>> subscribers;
        for (std::size_t i = 0; i < c.fails.size(); ++i) {
            subscribers.push_back(std::make_unique<Answerer>(answers[i], c.fails[i], calls));
            Bus::Subscribe(*subscribers.back());
        }

        const int* result = nullptr;
        // Each successful call overwrites result, and a throwing one never reaches the assignment.
        // With fails {false, true}, the first call stores &first, the second throws, and &first
        // remains.
        Bus::RaiseEvent<IAsk>([&result](IAsk& s) { result = s.Answer(); });
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(calls, static_cast<int>(c.fails.size())) << "every subscriber runs the query";

        // The fixture checks only IPing and IPong for leftovers, so a missed removal here would go
        // unnoticed and leave a dangling pointer for the next case.
        for (auto& s : subscribers)
            Bus::Unsubscribe(*s);
    }
}

TEST_F(EventBus, RaisingAnInterfaceNobodyEverSubscribedToDoesNothing) {
    bool called = false;
    Bus::RaiseEvent<INeverSubscribed>([&called](INeverSubscribed&) { called = true; });
    EXPECT_FALSE(called);
    // Null means that no list exists, unlike the empty list left behind by a former subscriber.
    EXPECT_EQ(Bus::GetSubscribers<INeverSubscribed>(), nullptr) << "a raise makes no entry";
    EXPECT_TRUE(Errors.empty());
    EXPECT_TRUE(Infos.empty());
}

TEST_F(EventBus, ListOutlivesItsLastSubscriberAndRaisingItStaysSilent) {
    {
        // The inner scope ends the recorder's life, and its destructor removes the last
        // registration.
        Recorder a("A", Journal);
        a.Subscribe();
    }
    const auto* list = Bus::GetSubscribers<IPing>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->List.empty());
    Ping(1);
    EXPECT_TRUE(Journal.empty());
    EXPECT_TRUE(Errors.empty());
}

// Interfaces that carry data and a subclass that puts another base first: every bus
// interface sits at its own offset, so a raise must hand each handler the right base.
struct IWide : virtual ebs::IGlobalSubscriber {
    // The data gives this base a size of its own. The handler prints element 2, so "Wide3" appears
    // only if the call arrived with the correct base address.
    double WideData[3] = {1, 2, 3};
    virtual void OnWide(std::vector<std::string>& heard) = 0;
};
struct INarrow : virtual ebs::IGlobalSubscriber {
    char NarrowData = 'n';
    virtual void OnNarrow(std::vector<std::string>& heard) = 0;
};
class WideAndNarrow : public ebs::GlobalSubscriber<IWide, INarrow> {
  public:
    explicit WideAndNarrow(std::string name) : Name(std::move(name)) {}
    std::string Name;
    void OnWide(std::vector<std::string>& heard) override {
        heard.push_back(Name + ".Wide" + std::to_string(static_cast<int>(WideData[2])));
    }
    void OnNarrow(std::vector<std::string>& heard) override {
        heard.push_back(Name + ".Narrow" + NarrowData);
    }
};
// As the first base of PaddedSubclass, it shifts the subscriber part away from the start of the
// object.
struct Padding {
    virtual ~Padding() = default;
    long long Bytes[5] = {};
};
class PaddedSubclass : public Padding, public WideAndNarrow {
  public:
    PaddedSubclass() : WideAndNarrow("P") {}
    void OnNarrow(std::vector<std::string>& heard) override {
        // The explicit one-character string is needed: adding a char to a string literal would
        // offset the pointer rather than append.
        heard.push_back("P.OwnNarrow" + std::string(1, NarrowData));
    }
};

TEST_F(EventBus, EachHandlerGetsItsOwnObjectAsTheRaisedInterface) {
    WideAndNarrow plain("W");
    PaddedSubclass padded;
    Bus::Subscribe(plain);
    Bus::Subscribe(padded);
    std::vector<std::string> heard;
    // Raw addresses, later compared with what static_cast gives for each object, so a wrongly
    // adjusted reference shows even if the call happens to work.
    std::vector<const void*> wides, narrows;
    Bus::RaiseEvent<IWide>([&](IWide& s) {
        wides.push_back(&s);
        s.OnWide(heard);
    });
    Bus::RaiseEvent<INarrow>([&](INarrow& s) {
        narrows.push_back(&s);
        s.OnNarrow(heard);
    });
    Bus::Unsubscribe(plain);
    Bus::Unsubscribe(padded);

    // The padded object uses the inherited OnWide but its own OnNarrow, so virtual dispatch is
    // checked along with the address.
    EXPECT_EQ(heard, (std::vector<std::string>{"W.Wide3", "P.Wide3", "W.Narrown", "P.OwnNarrown"}));
    EXPECT_EQ(wides, (std::vector<const void*>{static_cast<IWide*>(&plain), static_cast<IWide*>(&padded)}));
    EXPECT_EQ(narrows,
              (std::vector<const void*>{static_cast<INarrow*>(&plain), static_cast<INarrow*>(&padded)}));
    EXPECT_TRUE(Errors.empty());
}

// The list exists and is idle, and removing an absent subscriber must leave A's slot alone and
// request no purge.
TEST_F(EventBus, UnsubscribingWhatIsNotRegisteredDoesNothing) {
    Recorder a("A", Journal), b("B", Journal);
    a.Subscribe();
    b.Unsubscribe();
    EXPECT_EQ(Slots<IPing>(), (std::vector<ebs::IGlobalSubscriber*>{Id(a)}));
    EXPECT_FALSE(Bus::GetSubscribers<IPing>()->NeedsCleanUp());
}

} // namespace
