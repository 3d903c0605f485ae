/*
 * Holds the SQLite and in-memory back ends to one set of promises, each with and without a worker
 * thread. The fixture makes a back end on its own temporary directory; tests start calls on it and
 * then run frames until the returned tasks complete, since a completion arrives only when the main
 * thread is pumped. Tests of player data go through SignedIn(), because services must be
 * initialised before the sign-in, and the sign-in must be done before any save, load or
 * quarantine. Failures are injected through Faults(), whose rules are used up by the calls that
 * follow.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "CloudTestKinds.h"
#include "engine/sdk/cloud/CloudError.h"

using engine::CloudCall;
using engine::CloudOptions;
using engine::Task;
using namespace cloudtest;

namespace {

using Values = std::map<std::string, std::string>;

// The two adjacent raw literals join into one JSON text with no line break between them. The tests
// compare it as a plain string and never parse it.
const std::string DefaultProfile =
    R"({"Gold":0,"Stars":0,"IsAdsRemove":false,"Health":5,"OpenedLevels":1,"Helps":[{"Type":0,"Has":false},)"
    R"({"Type":1,"Has":false},{"Type":2,"Has":false},{"Type":3,"Has":false}]})";

// What every back end promises, in both scheduling modes.
template <class K> class CloudBackendContract : public ::testing::Test {
  protected:
    // Lets completions still queued from earlier work run now, before this test starts to count
    // frames.
    void SetUp() override { support::PumpMainThread(8); }
    void TearDown() override {
        // The back end goes first and the pump follows, so whatever it posted up to its end runs
        // while the fixture still exists.
        _backend.reset();
        support::PumpMainThread(8);
    }

    typename K::Backend& Backend() { return *_backend; }
    typename K::Backend& SignedIn() {
        SignIn(*_backend);
        return *_backend;
    }
    // A failed task rethrows its error here, so a bare Wait also asserts that the call succeeded.
    // A task still pending after 50 frames is reported as a test failure.
    template <class T> T Wait(const Task<T>& task) { return Await(*_backend, task); }
    Values LoadAll(std::set<std::string> keys) { return Wait(_backend->Load(std::move(keys))); }

    // Must stay above _backend: members are built in this order, and Make needs the path.
    // Destruction runs the other way, so the directory outlives the back end.
    TempDir _dir;
    std::unique_ptr<typename K::Backend> _backend = K::Make(_dir.Path());
};

using Kinds = ::testing::Types<SqliteDeterministic, SqliteThreaded, MemoryDeterministic, MemoryThreaded>;

// GoogleTest asks this class for the suffix of each instantiated suite; without it the kinds would
// show up as bare indexes. Kind<SqliteCloudBackend, true>, for instance, becomes "SqliteThreaded".
class KindNames {
  public:
    template <class K> static std::string GetName(int) {
        std::string backend =
            std::is_same_v<typename K::Backend, engine::SqliteCloudBackend> ? "Sqlite" : "Memory";
        return backend + (K::IsThreaded ? "Threaded" : "Deterministic");
    }
};

TYPED_TEST_SUITE(CloudBackendContract, Kinds, KindNames);

// The text is taken by value so that the coroutine owns it; the back end and the list are
// references and must outlive the task. The id is noted only after the save has succeeded, which
// makes the list a record of completion order.
template <class B> Task<> SaveAndNote(B& backend, std::string text, std::vector<int>& completed, int id) {
    // Built apart: g++ 12 cannot put a braced list inside co_await in a template.
    std::vector<std::pair<std::string, std::string>> pairs{{"user", std::move(text)}};
    co_await backend.Save(std::move(pairs));
    completed.push_back(id);
}

} // namespace

TYPED_TEST(CloudBackendContract, SavedTextLoadsBackByteForByte) {
    struct Case {
        const char* name;
        std::string value;
    };
    // The last case passes its length of 3, since a plain literal would end at the zero byte and
    // test only "a". Empty text must come back as a present key with an empty value, not as a
    // missing key.
    const Case cases[] = {
        {"default profile", DefaultProfile},
        {"Cyrillic", R"({"name":"Магнит","text":"Заморозка ёлки"})"},
        {"escapes and line breaks", "{\"a\":\"\\\"quoted\\\"\\n\"}\r\n\t"},
        {"empty text", ""},
        {"embedded zero byte", std::string("a\0b", 3)},
    };
    auto& backend = this->SignedIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        this->Wait(backend.Save({{"user", c.value}}));
        EXPECT_EQ(this->LoadAll({"user"}), (Values{{"user", c.value}}));
    }
}

TYPED_TEST(CloudBackendContract, LoadGivesOnlyThePresentKeys) {
    auto& backend = this->SignedIn();
    EXPECT_TRUE(this->LoadAll({"user"}).empty());

    this->Wait(backend.Save({{"user", "{}"}, {"other", "1"}}));
    // A key that was never saved is left out of the result; it is neither an error nor an empty
    // entry.
    EXPECT_EQ(this->LoadAll({"user", "missing"}), (Values{{"user", "{}"}}));
    EXPECT_TRUE(this->LoadAll({}).empty());
}

TYPED_TEST(CloudBackendContract, LaterPairOfTheSameKeyInOneSaveWins) {
    auto& backend = this->SignedIn();
    this->Wait(backend.Save({{"user", "first"}, {"user", "second"}}));
    EXPECT_EQ(this->LoadAll({"user"}), (Values{{"user", "second"}}));
}

TYPED_TEST(CloudBackendContract, LatestSaveWinsAndCompletionsKeepCallOrder) {
    struct Case {
        const char* name;
        int firstSaveExtraFrames;
    };
    // In the second case only the older save gets 6 extra frames, so the newer one is due earlier.
    // Its completion must still wait for the older one.
    const Case cases[] = {{"same latency", 0}, {"first save slower", 6}};
    auto& backend = this->SignedIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.Faults().DelayNext(CloudCall::Save, 1, c.firstSaveExtraFrames);
        std::vector<int> completed;
        Task<> older = SaveAndNote(backend, "older", completed, 1);
        Task<> newer = SaveAndNote(backend, "newer", completed, 2);
        // Only the newer task is awaited, so finding the older one completed below shows that it
        // landed no later.
        Await(backend, newer);
        EXPECT_TRUE(older.IsCompleted());
        EXPECT_EQ(completed, (std::vector<int>{1, 2}));
        EXPECT_EQ(this->LoadAll({"user"}), (Values{{"user", "newer"}}));
    }
}

TYPED_TEST(CloudBackendContract, CompletionArrivesAfterTheConfiguredLatency) {
    struct Case {
        int latencyFrames;
        int extraFrames;
    };
    const Case cases[] = {{0, 0}, {3, 0}, {1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("latency " + std::to_string(c.latencyFrames) + " + " + std::to_string(c.extraFrames));
        // The replacement is built before the assignment destroys the old back end, so both
        // briefly share the directory. References to the old one end here, which is why `backend`
        // is taken afterwards.
        this->_backend = TypeParam::Make(this->_dir.Path(), CloudOptions{.latencyFrames = c.latencyFrames});
        auto& backend = this->SignedIn();
        // The rule matches Load alone, and it is set after the sign-in, so only the call being
        // measured is slowed.
        backend.Faults().DelayNext(CloudCall::Load, 1, c.extraFrames);
        Task<Values> load = backend.Load({"user"});
        // The completion lands at the drain `latency` frames on (the first drain for 0).
        EXPECT_EQ(FramesUntilDone(backend, load), std::max(1, c.latencyFrames + c.extraFrames));
    }
}

TYPED_TEST(CloudBackendContract, PlayerCallsBeforeSignInFailWithAClearError) {
    struct Case {
        const char* name;
        std::function<std::string(typename TypeParam::Backend&)> failure;
    };
    const Case cases[] = {
        {"save",
         [](auto& b) {
             return CloudFailure(b, b.Save({{"user", "{}"}}));
         }},
        {"load", [](auto& b) { return CloudFailure(b, b.Load({"user"})); }},
        {"quarantine", [](auto& b) { return CloudFailure(b, b.Quarantine("user", "{}", "bad")); }},
    };
    auto& backend = this->Backend();
    // Services are initialised and only the sign-in is left out, so the missing player is the sole
    // reason for the failures below.
    this->Wait(backend.InitializeServices());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(c.failure(backend).find("no player is signed in"), std::string::npos);
    }
    EXPECT_TRUE(backend.PlayerId().empty());
}

TYPED_TEST(CloudBackendContract, SignInBeforeInitializationFails) {
    auto& backend = this->Backend();
    EXPECT_NE(CloudFailure(backend, backend.SignInAnonymously()).find("not initialised"), std::string::npos);
}

TYPED_TEST(CloudBackendContract, SigningInAgainKeepsThePlayer) {
    auto& backend = this->SignedIn();
    const std::string id = backend.PlayerId();
    EXPECT_EQ(id.size(), 28u);
    this->Wait(backend.SignInAnonymously());
    EXPECT_EQ(backend.PlayerId(), id);
}

TYPED_TEST(CloudBackendContract, QuarantineTakesTheUnreadableValueOutOfThePlayerData) {
    auto& backend = this->SignedIn();
    this->Wait(backend.Save({{"user", "not json"}, {"other", "kept"}}));
    this->Wait(backend.Quarantine("user", "not json", "parse error at 1"));
    EXPECT_EQ(this->LoadAll({"user", "other"}), (Values{{"other", "kept"}}));
}

TYPED_TEST(CloudBackendContract, QuarantineLeavesANewerValueInPlace) {
    auto& backend = this->SignedIn();
    this->Wait(backend.Save({{"user", "not json"}}));
    // Not awaited: calls take effect in the order they are made, so this save is in place before
    // the quarantine looks. The quarantine removes the key only while it still holds the text it
    // was given; going by key alone would lose the newer profile.
    backend.Save({{"user", DefaultProfile}});
    this->Wait(backend.Quarantine("user", "not json", "parse error"));
    EXPECT_EQ(this->LoadAll({"user"}), (Values{{"user", DefaultProfile}}));
}

TYPED_TEST(CloudBackendContract, InjectedFailureFailsTheCallWithoutDoingItsWork) {
    auto& backend = this->SignedIn();
    // The count of 2 is spent by the first two saves in call order, although all three are started
    // before any is awaited. The third finds no rule left and goes through.
    backend.Faults().FailNext(CloudCall::Save, 2, "disk full");
    Task<> first = backend.Save({{"user", "one"}});
    Task<> second = backend.Save({{"user", "two"}});
    Task<> third = backend.Save({{"user", "three"}});

    EXPECT_EQ(CloudFailure(backend, first), "disk full");
    EXPECT_EQ(CloudFailure(backend, second), "disk full");
    EXPECT_NO_THROW(this->Wait(third));
    EXPECT_EQ(this->LoadAll({"user"}), (Values{{"user", "three"}}));
}

TYPED_TEST(CloudBackendContract, FailedStartUpStepLeavesThePlayerSignedOut) {
    struct Case {
        const char* name;
        CloudCall failing;
        const char* initError;
        const char* signInError;
    };
    // An empty initError marks a case whose initialisation must succeed. When initialisation
    // fails, the injected text shows up there and the sign-in reports its own "not initialised"
    // error instead.
    const Case cases[] = {
        {"init fails", CloudCall::InitializeServices, "no network", "not initialised"},
        {"sign-in fails", CloudCall::SignInAnonymously, "", "no network"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        this->_backend = TypeParam::Make(this->_dir.Path());
        auto& backend = this->Backend();
        backend.Faults().FailNext(c.failing, 1, "no network");
        // The three calls are made without waiting in between, so each later one must see how the
        // earlier ones ended, not how things stood at the start.
        Task<> init = backend.InitializeServices();
        Task<> signIn = backend.SignInAnonymously();
        Task<> save = backend.Save({{"user", "{}"}});

        if (*c.initError) {
            EXPECT_EQ(CloudFailure(backend, init), c.initError);
        } else {
            EXPECT_NO_THROW(this->Wait(init));
        }
        EXPECT_NE(CloudFailure(backend, signIn).find(c.signInError), std::string::npos);
        EXPECT_NE(CloudFailure(backend, save).find("no player is signed in"), std::string::npos);
        EXPECT_TRUE(backend.PlayerId().empty());
    }
}
