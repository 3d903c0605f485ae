#include "engine/ui/events/EventSystem.h"

#include "engine/app/Platform.h"
#include "engine/input/InputState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/sdk/ads/AdOverlay.h"
#include "engine/sdk/ads/AdsSdk.h"
#include "engine/ui/events/UiRaycaster.h"
#include "engine/ui/events/WorldRaycaster.h"

namespace engine {
namespace {

AdsSdk* AdsShowing() {
    AdsSdk* ads = Platform::Services().ads;
    return ads && ads->AdOnScreen() ? ads : nullptr;
}

} // namespace

EventSystem::EventSystem(World& world, InputState& input) : _world(world), _input(input) {
    _world.AddSystem(FramePhase::Input, this);
}

EventSystem::~EventSystem() {
    _world.RemoveSystem(this);
}

std::unique_ptr<EventSystem> EventSystem::Install(World& world, InputState& input) {
    auto system = std::make_unique<EventSystem>(world, input);
    system->AddRaycaster(std::make_unique<UiRaycaster>(world, CanvasLayer::OverWorld));
    system->AddRaycaster(std::make_unique<WorldRaycaster>(world));
    system->AddRaycaster(std::make_unique<UiRaycaster>(world, CanvasLayer::BehindWorld));
    return system;
}

void EventSystem::AddRaycaster(std::unique_ptr<IRaycaster> raycaster) {
    if (raycaster)
        _raycasters.push_back(std::move(raycaster));
}

GameObject* EventSystem::HitTest(Vec2 screen) {
    for (const auto& raycaster : _raycasters) {
        _hits.clear();
        raycaster->Raycast(screen, _hits);
        for (GameObject* hit : _hits)
            if (IsAlive(hit) && hit->ActiveInHierarchy())
                return hit;
    }
    return nullptr;
}

// Edges first, so that a release and a new press within one frame end the old gesture
// before the new one begins, and a tap within one frame still gives down, up and click.
void EventSystem::Step(FramePhase) {
    const Vec2 position = _input.PrimaryTouchPosition();
    const bool pressedNow = _input.PrimaryTouchPressedThisFrame();
    if (_gesture && !_gesture->swallowed && AdsShowing())
        Interrupt(position);
    if (_input.PrimaryTouchReleasedThisFrame() && _gesture)
        Release(position);
    if (pressedNow) {
        if (_gesture)
            Release(position);
        Press(position);
    }
    if (!_gesture)
        return;
    if (!_input.PrimaryTouchPressed())
        Release(position);
    else if (!pressedNow)
        Move(position);
}

void EventSystem::Press(Vec2 position) {
    Gesture& g = _gesture.emplace();
    g.pressPosition = position;
    g.lastPosition = position;
    if (AdsShowing()) {
        g.swallowed = true;
        g.onAdClose = AdOverlay::OnCloseButton(position);
        return;
    }
    GameObject* hit = HitTest(position);
    g.down = EventTarget<IPointerDownHandler>::Resolve(hit);
    g.drag = EventTarget<IDragHandler>::Resolve(hit);
    g.up = EventTarget<IPointerUpHandler>::Resolve(hit);
    g.click = EventTarget<IPointerClickHandler>::Resolve(hit);
    const PointerEventData data{position, {}, position};
    g.down.Deliver("OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Move(Vec2 position) {
    Gesture& g = *_gesture;
    if (g.swallowed || position == g.lastPosition)
        return;
    const PointerEventData data{position, position - g.lastPosition, g.pressPosition};
    g.lastPosition = position;
    if (!g.dragging && (position - g.pressPosition).Length() >= _dragThreshold) {
        g.dragging = true;
        // A drag taken by something else (a list scrolling under the finger) is no tap on
        // what was pressed.
        if (g.drag.Object() && g.drag.Object() != g.click.Object())
            g.click = {};
    }
    if (!g.dragging)
        return;
    g.drag.Deliver("OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

// The release point is tested before the up handlers run, so the click is decided by
// what the finger was lifted over, not by what the up handlers leave there.
void EventSystem::Release(Vec2 position) {
    Gesture g = std::move(*_gesture);
    _gesture.reset();
    if (g.swallowed) {
        ReleaseOnAd(g, position);
        return;
    }
    const PointerEventData data{position, position - g.lastPosition, g.pressPosition};
    GameObject* releasedOver = EventTarget<IPointerClickHandler>::Resolve(HitTest(position)).Object();
    g.up.Deliver("OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* pressedOn = g.click.Object();
    if (pressedOn && pressedOn == releasedOver)
        g.click.Deliver("OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

void EventSystem::ReleaseOnAd(const Gesture& g, Vec2 position) {
    if (!g.onAdClose || !AdOverlay::OnCloseButton(position))
        return;
    // The close button only answers once it shows, as a real ad's skip button would.
    if (AdsSdk* ads = AdsShowing(); ads && ads->FramesUntilClosable() == 0)
        ads->CloseAd();
}

void EventSystem::Interrupt(Vec2 position) {
    Gesture& g = *_gesture;
    const PointerEventData data{position, position - g.lastPosition, g.pressPosition};
    const EventTarget<IPointerUpHandler> up = std::move(g.up);
    const Vec2 pressedAt = g.pressPosition;
    g = Gesture{};
    g.pressPosition = pressedAt;
    g.lastPosition = position;
    g.swallowed = true;
    up.Deliver("OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
}

} // namespace engine
