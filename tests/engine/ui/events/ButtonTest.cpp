/*
 * Taps buttons through a fake raycaster and checks which click listeners run, in what order, and
 * under which conditions. PointerBed supplies the world and the touches, and rectangles added to
 * its front raycaster decide which object is hit. Listeners note themselves in the shared journal
 * under their label, so the expected lines give both the set of listeners and their order. The
 * cases cover delegates subscribed at run time, components that bind while enabled, and calls
 * bound in scene data.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "engine/app/EngineComponents.h"
#include "engine/core/Delegate.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/Button.h"
#include "engine/ui/events/PointerTestBed.h"

using namespace engine;
using namespace pointer_test;

namespace {

constexpr Vec2 OnButton{50, 50};

// A click listener with an identity: this object and Heard.
class ClickListener : public Component {
  public:
    std::string label = "listener";
    // Runs after the journal line is written, so a listener whose hook throws has still left its
    // mark.
    std::function<void()> hook;

    void Heard() {
        testing_support::Journal::Main().Add(label + ".Heard");
        if (hook)
            hook();
    }
    // Lets scene data set the label, as the "Star" object does below.
    void Fields(FieldVisitor& v) override { Field(v, "label", label); }
    void Methods(MethodList& m) override {
        m.Add("Heard", [this] { Heard(); });
    }

    // The delegate is made from this object and the member function, so two calls give equal
    // delegates. That is why Unsubscribe can be handed a fresh one and no copy has to be kept.
    Delegate<void()> AsListener() { return Delegate<void()>::Of<&ClickListener::Heard>(this); }
};

// Listens to the button on its own object while enabled, as the game's button views do.
class BoundListener : public ClickListener {
  protected:
    // Subscribing and unsubscribing are paired, which keeps one subscription however often the
    // component is toggled. The object must already have its Button, since the result of
    // GetComponent is used unchecked.
    void OnEnable() override { GetComponent<Button>()->OnClick().Subscribe(AsListener()); }
    void OnDisable() override { GetComponent<Button>()->OnClick().Unsubscribe(AsListener()); }
};

template <class T = ClickListener> T* AddListener(GameObject* object, std::string label) {
    // The cast is sound because the component was made as a T in this same expression. The label
    // may be set afterwards, since Heard reads it only at the click.
    auto* l = static_cast<T*>(object->AddComponent(std::make_unique<T>()));
    l->label = std::move(label);
    return l;
}

// One button under the touch, hit through the fake raycaster.
class ButtonClick : public ::testing::Test {
  protected:
    ButtonClick() {
        RegisterEngineComponents();
        object = bed.Make("Button");
        button = object->AddComponent<Button>();
        bed.front->Add(object, {0, 0}, {100, 100});
    }

    // Taking the journal empties it, so each call returns the lines of its own tap only.
    Lines Click() {
        bed.Tap(OnButton);
        return bed.Take();
    }

    PointerBed bed;
    GameObject* object = nullptr;
    Button* button = nullptr;
};

} // namespace

TEST_F(ButtonClick, RunTimeListenersRunInTheOrderAdded) {
    auto* first = AddListener(bed.Make("First"), "first");
    auto* second = AddListener(bed.Make("Second"), "second");
    // Subscribed in the reverse of the order they were created, to show that only the order of
    // Subscribe counts.
    button->OnClick().Subscribe(second->AsListener());
    button->OnClick().Subscribe(first->AsListener());
    button->OnClick().Subscribe(
        Delegate<void()>::Of(this, [] { testing_support::Journal::Main().Add("lambda"); }));
    EXPECT_EQ(Click(), (Lines{"second.Heard", "first.Heard", "lambda"}));
}

TEST_F(ButtonClick, ListenerIsRemovedByItsIdentityAlone) {
    auto* a = AddListener(bed.Make("A"), "a");
    auto* b = AddListener(bed.Make("B"), "b");
    button->OnClick().Subscribe(a->AsListener());
    button->OnClick().Subscribe(b->AsListener());
    button->OnClick().Subscribe(a->AsListener());
    EXPECT_EQ(Click(), (Lines{"a.Heard", "b.Heard", "a.Heard"}));
    // Removing the later entry leaves a before b; had the first been removed, the next click would
    // give b before a.
    button->OnClick().Unsubscribe(a->AsListener()); // the latest of a's two
    EXPECT_EQ(Click(), (Lines{"a.Heard", "b.Heard"}));
    button->OnClick().Unsubscribe(a->AsListener());
    button->OnClick().Unsubscribe(a->AsListener()); // absent: nothing happens
    EXPECT_EQ(Click(), (Lines{"b.Heard"}));
}

TEST_F(ButtonClick, ListenersAddedOrRemovedDuringAClickTakeEffectOnTheNextClick) {
    auto* a = AddListener(bed.Make("A"), "a");
    auto* b = AddListener(bed.Make("B"), "b");
    auto* c = AddListener(bed.Make("C"), "c");
    bool changed = false;
    a->hook = [&] {
        // exchange returns the old value, so the change is made in the first click only. Without
        // this guard the second click would subscribe c once more.
        if (std::exchange(changed, true))
            return;
        button->OnClick().Unsubscribe(b->AsListener());
        button->OnClick().Subscribe(c->AsListener());
    };
    button->OnClick().Subscribe(a->AsListener());
    button->OnClick().Subscribe(b->AsListener());
    // The first click still runs b, already removed, and does not run c, already added: it works
    // through the listeners it started with.
    EXPECT_EQ(Click(), (Lines{"a.Heard", "b.Heard"}));
    EXPECT_EQ(Click(), (Lines{"a.Heard", "c.Heard"}));
}

TEST_F(ButtonClick, FailingListenerIsLoggedAndEndsThatClickOnly) {
    auto* a = AddListener(bed.Make("A"), "a");
    auto* b = AddListener(bed.Make("B"), "b");
    a->hook = [] { throw std::runtime_error("screen missing"); };
    button->OnClick().Subscribe(a->AsListener());
    button->OnClick().Subscribe(b->AsListener());
    // The exception ends the click at a, so b is not reached.
    EXPECT_EQ(Click(), (Lines{"a.Heard"}));
    ASSERT_EQ(bed.t.errors.size(), 1u);
    // The log entry names the component, its object and the event, along with the exception's own
    // text.
    EXPECT_NE(bed.t.errors[0].find("Button on 'Button' OnClick"), std::string::npos);
    EXPECT_NE(bed.t.errors[0].find("screen missing"), std::string::npos);
    // The failed listener was not unsubscribed; with its hook gone, both are heard again.
    a->hook = nullptr;
    EXPECT_EQ(Click(), (Lines{"a.Heard", "b.Heard"}));
}

TEST(Button, WatcherAddedLaterRunsAfterTheButtonsOwnListener) {
    RegisterEngineComponents();
    struct Case {
        const char* name;
        bool inactiveWhenAdded;
    };
    for (const Case c : {Case{"active object", false}, Case{"activated later", true}}) {
        SCOPED_TRACE(c.name);
        PointerBed bed;
        GameObject* booster = bed.Make("Booster");
        booster->AddComponent<Button>();
        bed.front->Add(booster, {0, 0}, {100, 100});
        // While the object is inactive neither listener has bound. Both do so when it is
        // activated, and the order must still be that in which they were added.
        if (c.inactiveWhenAdded)
            booster->SetActive(false);
        AddListener<BoundListener>(booster, "own");
        AddListener<BoundListener>(booster, "watcher");
        booster->SetActive(true);
        bed.Tap(OnButton);
        EXPECT_EQ(bed.Take(), (Lines{"own.Heard", "watcher.Heard"}));
    }
}

TEST_F(ButtonClick, ListenerBoundWhileEnabledHearsOneClickAfterAnyNumberOfReEnables) {
    auto* own = AddListener<BoundListener>(object, "own");
    // Disabling first proves that OnDisable really unsubscribes; the toggles after it would leave
    // two subscriptions if it did not.
    own->SetEnabled(false);
    EXPECT_TRUE(Click().empty());
    own->SetEnabled(true);
    own->SetEnabled(false);
    own->SetEnabled(true);
    EXPECT_EQ(Click(), (Lines{"own.Heard"}));
}

TEST(Button, ClicksReachTheListenersOnlyWhileTheButtonCanBeUsed) {
    RegisterEngineComponents();
    struct Case {
        const char* name;
        // Changes a button that is already wired up and can be hit, so a missing click can come
        // only from the change. It gets the button's object and the panel above it.
        std::function<void(PointerBed&, GameObject* buttonObject, GameObject* panel)> setUp;
        bool clicks;
    };
    const Case cases[] = {
        {"plain", [](PointerBed&, GameObject*, GameObject*) {}, true},
        {"not interactable",
         [](PointerBed&, GameObject* o, GameObject*) { o->GetComponent<Button>()->SetInteractable(false); },
         false},
        {"component disabled",
         [](PointerBed&, GameObject* o, GameObject*) { o->GetComponent<Button>()->SetEnabled(false); },
         false},
        {"group above not interactable",
         [](PointerBed&, GameObject*, GameObject* p) { Attach<CanvasGroup>(p)->SetInteractable(false); },
         false},
        {"group on its own object not interactable",
         [](PointerBed&, GameObject* o, GameObject*) { Attach<CanvasGroup>(o)->SetInteractable(false); },
         false},
        {"disabled group above",
         [](PointerBed&, GameObject*, GameObject* p) {
             auto* g = Attach<CanvasGroup>(p);
             g->SetInteractable(false);
             // A disabled group has no say, so its non-interactable setting does not reach the
             // button.
             g->SetEnabled(false);
         },
         true},
        {"interactable group inside a non-interactable one",
         [](PointerBed& bed, GameObject* o, GameObject* p) {
             Attach<CanvasGroup>(p)->SetInteractable(false);
             GameObject* inner = bed.Make("Inner", p);
             // The inner group keeps its default, which allows interaction. It cannot lift the
             // block set by the panel's group further up.
             Attach<CanvasGroup>(inner);
             // Puts the button below Inner, giving the chain Panel, Inner, Button.
             o->GetTransform().SetParent(&inner->GetTransform(), true);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointerBed bed;
        GameObject* panel = bed.Make("Panel");
        GameObject* o = bed.Make("Button", panel);
        auto* b = o->AddComponent<Button>();
        auto* l = AddListener(bed.Make("L"), "l");
        b->OnClick().Subscribe(l->AsListener());
        bed.front->Add(o, {0, 0}, {100, 100});
        c.setUp(bed, o, panel);
        // The button's own answer and the effect of a real tap have to agree.
        EXPECT_EQ(b->IsInteractable(), c.clicks);
        bed.Tap(OnButton);
        EXPECT_EQ(bed.Take(), c.clicks ? Lines{"l.Heard"} : Lines{});
    }
}

TEST_F(ButtonClick, InteractableFlagReadsBackWhatWasSet) {
    EXPECT_TRUE(button->Interactable());
    button->SetInteractable(false);
    EXPECT_FALSE(button->Interactable());
    // Interactable gives back the flag alone, while IsInteractable also takes the groups above and
    // the enabled state into account, as the table of cases shows.
    EXPECT_FALSE(button->IsInteractable());
}

TEST(Button, DataBindsPersistentCallsThatRunBeforeRunTimeListeners) {
    RegisterEngineComponents();
    // The data below names this type, so it is registered before the load.
    ComponentRegistry::Register<ClickListener>("ClickListener");
    PointerBed bed;
    bed.t.Load("Main", R"({"objects": [
      {"name": "Star", "components": [{"type": "ClickListener", "fields": {"label": "data"}}]},
      {"name": "Play", "components": [{"type": "Button",
        "fields": {"onClick": [{"target": "Star", "component": "ClickListener", "method": "Heard"}]}}]},
      {"name": "Locked", "components": [{"type": "Button",
        "fields": {"interactable": false, "onClick": [{"target": "Star", "method": "Heard"}]}}]}
    ]})");
    GameObject* play = bed.World().ActiveScene().Find("Play");
    GameObject* locked = bed.World().ActiveScene().Find("Locked");
    bed.front->Add(play, {0, 0}, {100, 100});
    // Set apart from the first rectangle, so that the tap at (250, 50) can hit only this button.
    bed.front->Add(locked, {200, 0}, {300, 100});
    auto* runTime = AddListener(bed.Make("RunTime"), "runTime");
    play->GetComponent<Button>()->OnClick().Subscribe(runTime->AsListener());

    // The call from the data runs first, then the listener subscribed at run time.
    bed.Tap(OnButton);
    EXPECT_EQ(bed.Take(), (Lines{"data.Heard", "runTime.Heard"}));
    EXPECT_FALSE(locked->GetComponent<Button>()->Interactable());
    bed.Tap({250, 50});
    EXPECT_TRUE(bed.Take().empty());
}

TEST(Button, ChildWithoutAClickHandlerRoutesTheClickToTheButton) {
    RegisterEngineComponents();
    PointerBed bed;
    GameObject* o = bed.Make("Button");
    GameObject* label = bed.Make("Label", o);
    auto* b = o->AddComponent<Button>();
    auto* l = AddListener(bed.Make("L"), "l");
    b->OnClick().Subscribe(l->AsListener());
    // Only the label can be hit, so the click has to travel up to the parent to find a handler.
    bed.front->Add(label, {0, 0}, {100, 100});
    bed.Tap(OnButton);
    EXPECT_EQ(bed.Take(), (Lines{"l.Heard"}));
}
