#pragma once
#include "engine/app/EngineComponents.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace ui_test {

// A root overlay canvas covering the screen, and a helper for rects under it.
struct UiBed {
    UiBed() {
        engine::RegisterEngineComponents();
        canvas = t.world->CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>();
    }

    // A rect of `size` with point anchors and pivot at its parent's centre, offset by `at`.
    engine::RectTransform* Rect(const char* name, engine::GameObject* parent, engine::Vec2 size,
                                engine::Vec2 at = {}) {
        engine::GameObject* object = t.world->CreateObject(name, parent ? parent : canvas);
        auto* rt = object->AddComponent<engine::RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return rt;
    }

    // The rect's top-left corner as seen on screen.
    static engine::Vec2 TopLeft(const engine::RectTransform& rt) {
        engine::Vec3 corners[4];
        rt.GetWorldCorners(corners);
        return corners[1].XY();
    }

    testing_support::TestWorld t;
    engine::GameObject* canvas = nullptr;
};

} // namespace ui_test
