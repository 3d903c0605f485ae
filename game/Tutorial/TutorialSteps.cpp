/*
 * Stateless steps shared by the tutorials: the caller passes in whatever a step works on. Steps
 * that need a level, box, container, button or storage test for it first and throw
 * MissingObjectError before changing anything. SetActive is the lenient one and skips empty
 * entries.
 */
#include "game/Tutorial/TutorialSteps.h"

#include "engine/core/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/Game/BoxConteiner.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Analytics/Types/AETutorial.h"
#include "game/Tutorial/TutorialOnClickButton.h"
#include "game/UserStorage/UserStorage.h"

namespace game {

// A missing level service and a service without a level end in the same error; `owner` serves only
// to name the tutorial's object in it.
bool TutorialSteps::IsLevel(const ICurrentLevel* currentLevel, int levelNumber,
                            const engine::GameObject& owner) {
    const game::Level* level = currentLevel ? currentLevel->Level() : nullptr;
    if (!level)
        throw engine::MissingObjectError("Tutorial on '" + owner.Path() + "': no live level");
    return level->Number() == levelNumber;
}

BoxConteiner& TutorialSteps::LiveBox(const ICurrentLevel* currentLevel) {
    const game::Level* level = currentLevel ? currentLevel->Level() : nullptr;
    BoxConteiner* box = level ? level->BoxConteiner() : nullptr;
    if (!box)
        throw engine::MissingObjectError("Tutorial: the live level has no box");
    return *box;
}

// With four children and an openCount of 2, children 0 and 1 are shown and 2 and 3 hidden. A count
// of 0 hides the whole row, and one above the child count shows it all.
void TutorialSteps::OpenButtons(const engine::Ref<engine::Transform>& conteiner, int openCount) {
    if (!conteiner)
        throw engine::MissingObjectError("Tutorial: _helpButtonsConteiner is not set");
    for (std::size_t i = 0; i < conteiner->ChildCount(); ++i)
        conteiner->GetChild(i)->Owner().SetActive(static_cast<int>(i) < openCount);
}

void TutorialSteps::SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool isActive) {
    for (const auto& object : objects)
        if (object)
            object->SetActive(isActive);
}

// `field` is used only in the error text. No search is made for an earlier watcher, so calling
// this once per button is up to the caller.
TutorialOnClickButton& TutorialSteps::AddWatcher(engine::GameObject* button, const char* field) {
    if (!engine::IsAlive(button))
        throw engine::MissingObjectError(std::string("Tutorial: ") + field + " is not set");
    return *button->AddComponent<TutorialOnClickButton>();
}

void TutorialSteps::TopUp(UserStorage* userStorage) {
    if (!userStorage)
        throw engine::MissingObjectError("Tutorial: _userStorage is not injected");
    // Sets a floor and does not add: 150 becomes 400, while 400 and 650 stay as they are.
    if (userStorage->User().Gold < TopUpGold)
        userStorage->SetGold(TopUpGold);
}

void TutorialSteps::Send(ParamAETutorial param, const std::string& value) {
    AnalyticsSystem::Instance().SendEvent(AETutorial(param, value));
}

} // namespace game
