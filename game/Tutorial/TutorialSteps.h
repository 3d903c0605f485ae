#pragma once
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/Services/Analytics/Types/ParamAETutorial.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class BoxConteiner;
class ICurrentLevel;
class TutorialOnClickButton;
class UserStorage;

// The steps TutorialLevel and TutorialHint are made of: the level test, the booster row, the
// hidden objects, the click watcher, the gold top-up and the "Tutorial" analytics event.
class TutorialSteps {
  public:
    // The gold a tutorial makes sure of before a purchase.
    static constexpr int TopUpGold = 400;

    // Whether the live level is numbered `levelNumber`; MissingObjectError without a live level.
    static bool IsLevel(const ICurrentLevel* currentLevel, int levelNumber, const engine::GameObject& owner);
    // The live level's box; MissingObjectError when there is none.
    static BoxConteiner& LiveBox(const ICurrentLevel* currentLevel);
    // Child i of `conteiner` visible when i < openCount, hidden otherwise.
    static void OpenButtons(const engine::Ref<engine::Transform>& conteiner, int openCount);
    static void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool isActive);
    // Adds a click watcher to `button` (created at once when it is active, else when next shown).
    static TutorialOnClickButton& AddWatcher(engine::GameObject* button, const char* field);
    // Gold below 400 becomes exactly 400 (announced and saved); otherwise nothing changes.
    static void TopUp(UserStorage* userStorage);
    // "Tutorial" {"<param>":"<value>"} through the reporter in force.
    static void Send(ParamAETutorial param, const std::string& value);
};

} // namespace game
