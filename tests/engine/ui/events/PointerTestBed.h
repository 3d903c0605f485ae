/*
 * Gives the pointer tests a small world in which touches are set by hand and events are read back
 * as text. A PointerBed helper changes the InputState and runs one frame; the EventSystem asks the
 * fake raycasters what lies under the point and calls the handlers, and the probes write to the
 * shared journal, which Take reads and empties.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/IDragHandler.h"
#include "engine/ui/events/IPointerClickHandler.h"
#include "engine/ui/events/IPointerDownHandler.h"
#include "engine/ui/events/IPointerUpHandler.h"
#include "engine/ui/events/IRaycaster.h"
#include "support/Journal.h"
#include "support/TestWorld.h"

namespace pointer_test {

using Lines = std::vector<std::string>;

// Hits whatever object was given an area holding the point, in the order the areas were added.
class FakeRaycaster final : public engine::IRaycaster {
  public:
    void Add(engine::GameObject* object, engine::Vec2 min, engine::Vec2 max) {
        _areas.push_back({object, min, max});
    }
    // Areas include their minimum edge and exclude their maximum: {0, 0} to {100, 100} holds (0,
    // 0) but not (100, 50). Inactive objects are reported too, which leaves leaving them out to
    // the event system.
    void Raycast(engine::Vec2 p, std::vector<engine::GameObject*>& hits) override {
        for (const Area& a : _areas)
            if (a.object && p.x >= a.min.x && p.x < a.max.x && p.y >= a.min.y && p.y < a.max.y)
                hits.push_back(a.object.Get());
    }

  private:
    struct Area {
        // A Ref rather than a bare pointer, since tests destroy objects whose area is still
        // listed; it is tested before each use.
        engine::Ref<engine::GameObject> object;
        engine::Vec2 min, max;
    };
    std::vector<Area> _areas;
};

// Writes "<label>.<Event>" to the journal and keeps the last event data; `hook` runs after.
class EventProbe : public engine::Component {
  public:
    std::string label = "probe";
    std::function<void(std::string_view event)> hook;
    engine::PointerEventData last;

  protected:
    // The order matters: data and journal line are stored before the hook, so a hook that throws
    // or destroys the probe does not lose the event.
    void Note(const char* event, const engine::PointerEventData& data) {
        last = data;
        testing_support::Journal::Main().Add(label + "." + event);
        if (hook)
            hook(event);
    }
};

// Handles one kind of event only, like the three probes after it, so a test can put each kind on a
// different object and see where it bubbles to.
class DownProbe : public EventProbe, public engine::IPointerDownHandler {
  public:
    void OnPointerDown(const engine::PointerEventData& d) override { Note("Down", d); }
};
class DragProbe : public EventProbe, public engine::IDragHandler {
  public:
    void OnDrag(const engine::PointerEventData& d) override { Note("Drag", d); }
};
class UpProbe : public EventProbe, public engine::IPointerUpHandler {
  public:
    void OnPointerUp(const engine::PointerEventData& d) override { Note("Up", d); }
};
class ClickProbe : public EventProbe, public engine::IPointerClickHandler {
  public:
    void OnPointerClick(const engine::PointerEventData& d) override { Note("Click", d); }
};
// All four, as a draggable, tappable thing.
class PointerProbe : public EventProbe,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
  public:
    void OnPointerDown(const engine::PointerEventData& d) override { Note("Down", d); }
    void OnDrag(const engine::PointerEventData& d) override { Note("Drag", d); }
    void OnPointerUp(const engine::PointerEventData& d) override { Note("Up", d); }
    void OnPointerClick(const engine::PointerEventData& d) override { Note("Click", d); }
};

// Adds a component without the registry (the widget classes may not be registered here).
template <class T> T* Attach(engine::GameObject* object) {
    return static_cast<T*>(object->AddComponent(std::make_unique<T>()));
}

template <class T> T* AddProbe(engine::GameObject* object, std::string label) {
    // Works for any component with a label member. The label is set after AddComponent returns, so
    // anything noted while adding would carry the default one.
    auto* probe = static_cast<T*>(object->AddComponent(std::make_unique<T>()));
    probe->label = std::move(label);
    return probe;
}

// A world with an event system fed by an InputState; two fake raycasters, `front` asked
// before `back`. Each touch helper runs one frame.
class PointerBed {
  public:
    PointerBed() {
        auto f = std::make_unique<FakeRaycaster>();
        auto b = std::make_unique<FakeRaycaster>();
        // The plain pointers are taken before ownership moves to the event system. They are usable
        // only as long as that system lives, so a test that resets events must not touch front or
        // back afterwards.
        front = f.get();
        back = b.get();
        events->AddRaycaster(std::move(f));
        events->AddRaycaster(std::move(b));
    }

    engine::World& World() { return *t.world; }
    engine::GameObject* Make(const char* name, engine::GameObject* parent = nullptr) {
        return t.world->CreateObject(name, parent);
    }

    void Press(engine::Vec2 p) {
        Frame([&] { input.SetPrimaryTouch(p, true); });
    }
    void MoveTo(engine::Vec2 p) {
        Frame([&] { input.MovePrimaryTouch(p); });
    }
    void Release(engine::Vec2 p) {
        Frame([&] { input.SetPrimaryTouch(p, false); });
    }
    void Idle() {
        Frame([] {});
    }
    // Press and release fall into two separate frames.
    void Tap(engine::Vec2 p) {
        Press(p);
        Release(p);
    }
    Lines Take() { return testing_support::Journal::Main().Take(); }

    // The declaration order is needed: events is built from the world and the input, so both must
    // exist before it, and it is destroyed before them.
    testing_support::TestWorld t;
    engine::InputState input;
    std::unique_ptr<engine::EventSystem> events = std::make_unique<engine::EventSystem>(*t.world, input);
    FakeRaycaster* front = nullptr;
    FakeRaycaster* back = nullptr;

  private:
    template <class F> void Frame(F&& report) {
        // Begins the input frame before the touch change, so that the change belongs to the frame
        // run next.
        input.BeginFrame();
        report();
        t.Frames(1);
    }
};

} // namespace pointer_test
