#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerTestBed.h"
#include "engine/ui/events/WorldRaycaster.h"

namespace pointer_test {

inline constexpr engine::Vec2 Centre = engine::Screen::Centre();

// The game's set-up: UI graphics, then world colliders through a main camera at z = -10
// looking at the origin (screen centre = world origin).
class Raycasters : public ::testing::Test {
  protected:
    Raycasters() {
        bed.events.reset();
        bed.events = engine::EventSystem::Install(bed.World(), bed.input);
        engine::GameObject* cam = bed.Make("Camera");
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = Attach<engine::Camera>(cam);
        canvas = bed.Make("Canvas");
        Attach<engine::Canvas>(canvas);
    }

    // A world object with a unit box collider and, unless told otherwise, a sprite renderer.
    engine::GameObject* WorldThing(const char* name, engine::Vec3 position, int sortingOrder = 0,
                                   bool renderer = true) {
        engine::GameObject* o = bed.Make(name);
        o->GetTransform().SetPosition(position);
        Attach<engine::BoxCollider2D>(o);
        if (renderer)
            Attach<engine::SpriteRenderer>(o)->SetSortingOrder(sortingOrder);
        return o;
    }

    // A UI image covering [topLeft, topLeft + size) in screen pixels.
    engine::GameObject* UiBox(const char* name, engine::GameObject* parent, engine::Vec2 topLeft,
                              engine::Vec2 size) {
        engine::GameObject* o = bed.Make(name, parent);
        auto* rect = Attach<engine::RectTransform>(o);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(topLeft);
        Attach<engine::Image>(o);
        return o;
    }

    std::vector<std::string> WorldHits(engine::Vec2 screen) {
        engine::WorldRaycaster raycaster(bed.World());
        std::vector<engine::GameObject*> hits;
        raycaster.Raycast(screen, hits);
        std::vector<std::string> names;
        for (engine::GameObject* o : hits)
            names.push_back(o->Name());
        return names;
    }

    PointerBed bed;
    engine::Camera* camera = nullptr;
    engine::GameObject* canvas = nullptr;
};

} // namespace pointer_test
