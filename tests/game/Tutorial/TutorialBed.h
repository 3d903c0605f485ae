#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputState.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/Button.h"
#include "game/Game/Hepls/HelpSkill.h"
#include "game/Game/Hepls/LevelPlayBed.h"
#include "game/Tutorial/FingerIcon.h"
#include "game/UI/ButtonView.h"

namespace tutorial_test {

using levelplay_test::Events;
using Lines = std::vector<std::string>;

// A booster button's own action: notes "Own <button>" and uses `_skill` when it is set (the
// skill spends itself only when owned). Stands in for the booster buttons of the HUD.
class OwnAction : public game::ButtonView {
  public:
    void OnClick() override {
        Events().push_back("Own " + Owner().Name());
        if (_skill)
            _skill->Active();
    }
    void Fields(engine::FieldVisitor& v) override { engine::Field(v, "_skill", _skill); }

  private:
    engine::Ref<game::HelpSkill> _skill;
};

// Notes the countdown's start and stop as "OnStartTimer" / "OnStopTimer".
class TimerNotes : public engine::Component, public game::EventBusSystem::GlobalSubscriber<game::ITimer> {
  public:
    void OnFreezeOn() override {}
    void OnFreezeOff() override {}
    void OnStartTimer() override { Events().push_back("OnStartTimer"); }
    void OnStopTimer() override { Events().push_back("OnStopTimer"); }

  protected:
    void OnEnable() override { game::EventBusSystem::EventBus::Subscribe(*this); }
    void OnDisable() override { game::EventBusSystem::EventBus::Unsubscribe(*this); }
};

inline const Lines BoosterNames = {"Magnet", "Freeze", "Compass", "Backlight"};
inline const Lines ItemNames = {"Cup", "Apple", "Teapot", "Bottle", "Clock", "Pan"};

// One booster button of the row: a UI button with its own action.
inline std::string BoosterButton(const std::string& name) {
    const std::string skill = name == "Magnet" ? R"(, "fields": {"_skill": "Skills"})" : "";
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "Button"}, {"type": "TutorialBed.OwnAction")" +
           skill + "}]}";
}

// An anchor at canvas point (x, y) turned by `rotation` degrees and scaled by `scaleX` across.
inline std::string Anchor(const std::string& name, float x, float y, float rotation = 0, float scaleX = 1) {
    return R"({"name": ")" + name + R"(", "transform": {"rotation": )" + std::to_string(rotation) +
           R"(, "scale": [)" + std::to_string(scaleX) + R"(, 1, 1]}, "components": [{"type": "RectTransform",
        "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(]}}]})";
}

inline const Lines AnchorNames = {"Box", "Magnet", "Freeze", "Compass", "Backlight", "Buy"};

// The level scene's parts the tutorials meet, after the bed's session scene: a main camera of
// size 10, the magnet booster, the timer notes, an "Offers" stand-in, and an overlay canvas with
// the booster row (all four visible), a progress display, six anchors and the finger; then
// `tutorial` (one object's JSON).
inline std::string TutorialScene(const std::string& tutorial, const std::string& offset = "[0, 0]") {
    std::string row;
    for (const std::string& name : BoosterNames)
        row += (row.empty() ? "" : ",") + BoosterButton(name);
    std::string anchors;
    float x = 60;
    for (const std::string& name : AnchorNames) {
        anchors += (anchors.empty() ? "" : ",") +
                   Anchor(name, x, 700 + x / 10, name == "Buy" ? 30.0f : 0.0f, name == "Buy" ? -1.0f : 1.0f);
        x += 80;
    }
    return levelplay_test::SessionScene(R"(,
      {"name": "Main Camera", "transform": {"position": [0, 0, -10]},
       "components": [{"type": "Camera", "fields": {"orthographicSize": 10, "mainCamera": true}}]},
      {"name": "Skills", "components": [{"type": "MagneteHelpSkill", "fields": {"Type": "Magnet"}}]},
      {"name": "Timer", "components": [{"type": "TutorialBed.TimerNotes"}]},
      {"name": "Offers"},
      {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform",
         "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}], "children": [
        {"name": "Boosters", "components": [{"type": "RectTransform"}], "children": [)" +
                                        row + R"(]},
        {"name": "Progress", "components": [{"type": "RectTransform"}, {"type": "ProgressView", "fields": {
           "_freezeIcon": "Canvas/Progress/Freeze", "_timerText": "Canvas/Progress/Text",
           "_slider": "Canvas/Progress/Fill"}}], "children": [
           {"name": "Freeze", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
           {"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
           {"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
        {"name": "Anchors", "components": [{"type": "RectTransform",
           "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}], "children": [)" +
                                        anchors + R"(]},
        {"name": "Finger", "components": [{"type": "RectTransform"}, {"type": "FingerIcon", "fields": {
           "_boxPosition": "Canvas/Anchors/Box", "_magnetePosition": "Canvas/Anchors/Magnet",
           "_freezPosition": "Canvas/Anchors/Freeze", "_compassPosition": "Canvas/Anchors/Compass",
           "_backlightPosition": "Canvas/Anchors/Backlight", "_bueButtonPosition": "Canvas/Anchors/Buy",
           "_parentCanvas": "Canvas", "_canvasRect": "Canvas", "_screenOffset": )" +
                                        offset + R"(}}]}]},
      )" + tutorial);
}

// Level `number` with the six items of ItemNames in the box and their places spread over the room.
inline std::string TutorialLevelTemplate(int number) {
    std::vector<std::string> items, places;
    float x = -5;
    for (const std::string& name : ItemNames) {
        items.push_back(levelplay_test::BoxItem(name));
        places.push_back(levelplay_test::Place(name, x, 5));
        x += 2;
    }
    std::string level = levelplay_test::BoxLevel(120, items, places);
    const std::string one = R"("Number": 1,)";
    level.replace(level.find(one), one.size(), R"("Number": )" + std::to_string(number) + ",");
    return level;
}

// The booster row as the tutorials' fields name it, and the objects they hide.
inline std::string CommonFields(int levelNumber) {
    return R"("_levelNumber": )" + std::to_string(levelNumber) +
           R"(, "_helpButtonsConteiner": "Canvas/Boosters", "_fingerIcon": "Canvas/Finger",
              "_deactivesObjects": ["Offers"])";
}

// The scene's "Tutorial" object: one component of `type` with CommonFields(levelNumber), then
// `own` (more fields, each with its leading comma).
inline std::string TutorialObject(const std::string& type, int levelNumber, const std::string& own) {
    return R"({"name": "Tutorial", "components": [{"type": ")" + type + R"(", "fields": {)" +
           CommonFields(levelNumber) + own + "}}]}";
}

// A level scene with a tutorial, a six-item level and the helpers to play it. Frames of 1/16 s.
class TutorialBed : public levelplay_test::LevelPlayBed {
  protected:
    TutorialBed() {
        step = 1.0f / 16;
        engine::ComponentRegistry::Register<OwnAction, engine::Button>("TutorialBed.OwnAction");
        engine::ComponentRegistry::Register<TimerNotes>("TutorialBed.TimerNotes");
        input.SetTouchSupported(true);
    }

    // Opens level `number` with the scene's `tutorial` object and forgets what the opening noted.
    void Play(int number, const std::string& tutorial) {
        Open(TutorialLevelTemplate(number), TutorialScene(tutorial));
    }

    // The scene's tutorial component; nullptr once it or its object is gone.
    template <class T> T* TutorialOf() {
        engine::GameObject* object = Find("Tutorial");
        return object ? object->GetComponent<T>() : nullptr;
    }
    game::BoxConteiner& Box() { return Get<game::BoxConteiner>("Level1/Box"); }
    // A tap on the box as the player makes it (ignored while the box is locked).
    void TapBox() { Box().OnPointerClick({}); }
    // Taps the box and lets the released item land.
    void ReleaseAndLand() {
        TapBox();
        Seconds(1);
    }
    game::Item& ItemOut(const std::string& name) { return Get<game::Item>(name); }
    // The finger goes down on a released item.
    void Touch(const std::string& name) {
        const engine::Vec3 screen =
            Get<engine::Camera>("Main Camera").WorldToScreenPoint(Find(name)->GetTransform().Position());
        input.SetPrimaryTouch({screen.x, screen.y}, true);
        ItemOut(name).OnPointerDown({});
    }
    // Carries a released item onto its place, as a good drop ends.
    void PlaceItem(const std::string& name) {
        ItemOut(name).MoveToPlace(&Get<game::ItemPlace>("Level1/Places/" + name));
        Seconds(1);
    }
    bool Placed(const std::string& name) { return Find("Level1/Places/" + name + "/" + name) != nullptr; }
    void Click(const std::string& booster) {
        Get<engine::Button>("Canvas/Boosters/" + booster).OnPointerClick(engine::PointerEventData{});
    }
    // The purchase screen's grant: the booster is owned and the change announced.
    void Buy(game::HelpType type) {
        Own(type);
        game::EventBusSystem::EventBus::RaiseEvent<game::IHelpSkillView>(
            [](game::IHelpSkillView& view) { view.OnUpdateData(); });
    }

    engine::GameObject& FingerObject() { return *Find("Canvas/Finger"); }
    bool FingerShown() { return FingerObject().ActiveSelf(); }
    // Whether the finger stands where the anchor does.
    bool FingerOn(const std::string& anchor) {
        const engine::Vec3 a = Find("Canvas/Anchors/" + anchor)->GetTransform().Position();
        const engine::Vec3 f = FingerObject().GetTransform().Position();
        return std::abs(a.x - f.x) < 0.01f && std::abs(a.y - f.y) < 0.01f;
    }
    // The finger's anchored position where it points at the room object `path`: that object's
    // screen point, relative to the centre of the screen-covering canvas.
    engine::Vec2 ExpectedPointAt(const std::string& path) {
        const engine::Vec3 screen =
            Get<engine::Camera>("Main Camera").WorldToScreenPoint(Find(path)->GetTransform().Position());
        const engine::Vec3 centre = Find("Canvas")->GetTransform().Position();
        return {screen.x - centre.x, screen.y - centre.y};
    }
    bool FingerPointsAt(const std::string& path) {
        const engine::Vec2 expected = ExpectedPointAt(path);
        const engine::Vec2 at = FingerObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
        return std::abs(expected.x - at.x) < 0.5f && std::abs(expected.y - at.y) < 0.5f;
    }
    bool Shown(const std::string& path) { return Find(path)->ActiveSelf(); }
    Lines ButtonsShown() {
        Lines shown;
        for (const std::string& name : BoosterNames)
            if (Shown("Canvas/Boosters/" + name))
                shown.push_back(name);
        return shown;
    }
    // The "Tutorial" reports, as their parameter texts.
    Lines TutorialReports() const {
        Lines found;
        for (const composition_test::Report& r : w.Reports())
            if (r.name == "Tutorial")
                found.push_back(r.params);
        return found;
    }
    // The events noted since the last call, only those starting with `prefix`.
    Lines Noted(const std::string& prefix) {
        Lines found;
        for (const std::string& e : Take())
            if (e.starts_with(prefix))
                found.push_back(e);
        return found;
    }

    engine::InputState input;
    engine::ScopedPlatform platform{[this] {
        engine::PlatformServices s = engine::Platform::Services();
        s.input = &input;
        return s;
    }()};
};

// "{"Tutorial_<n>":"<value>"}"
inline std::string Step(int n, const std::string& value) {
    return R"({"Tutorial_)" + std::to_string(n) + R"(":")" + value + R"("})";
}

} // namespace tutorial_test
