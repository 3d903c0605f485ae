#pragma once
#include <string>

#include "engine/data/Fields.h"
#include "engine/di/Container.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/Game/BoxConteiner.h"
#include "game/Game/ItemsPlaceConteiner.h"
#include "game/Levels/ICurrentLevel.h"
#include "game/Levels/Level.h"
#include "game/Levels/OnLoadScene.h"

namespace composition_test {

// A service of a scene scope, told apart by address.
struct SceneService {};

// Registers the SceneService it owns under its own class.
class SceneServiceInstaller : public engine::Component, public engine::IInstaller {
  public:
    void InstallBindings(engine::ContainerBuilder& builder) override { builder.RegisterInstance(&service); }
    SceneService service;
};

// Receives a SceneService by injection and notes what it had at its first frame.
class ServiceUser : public engine::Component {
  public:
    SceneService* service = nullptr;
    SceneService* atStart = nullptr;
    void Fields(engine::FieldVisitor& v) override { engine::Inject(v, "_service", service); }

  protected:
    void Start() override { atStart = service; }
};

// The level scene's registration of its level holder, as the scene installer makes it.
class CurrentLevelInstaller : public engine::Component, public engine::IInstaller {
  public:
    void InstallBindings(engine::ContainerBuilder& builder) override {
        builder.RegisterInstanceAs<game::ICurrentLevel>(_onLoadScene.Get());
    }
    void Fields(engine::FieldVisitor& v) override { engine::Field(v, "_onLoadScene", _onLoadScene); }

  private:
    engine::Ref<game::OnLoadScene> _onLoadScene;
};

// A scene component that reads the live level when created, as the level session does.
class LevelReader : public engine::Component {
  public:
    game::ICurrentLevel* currentLevel = nullptr;
    int numberWhenCreated = -1;
    bool roomInjectedWhenCreated = false;
    void Fields(engine::FieldVisitor& v) override { engine::Inject(v, "_currentLevel", currentLevel); }

  protected:
    void Awake() override {
        game::Level* level = currentLevel ? currentLevel->Level() : nullptr;
        if (!level)
            return;
        numberWhenCreated = level->Number();
        engine::GameObject* room = level->Owner().Find("Room");
        auto* user = room ? room->GetComponent<ServiceUser>() : nullptr;
        roomInjectedWhenCreated = user && user->service;
    }
};

inline void RegisterLevelSceneParts() {
    engine::ComponentRegistry::Register<SceneServiceInstaller>("SceneServiceInstaller");
    engine::ComponentRegistry::Register<ServiceUser>("ServiceUser");
    engine::ComponentRegistry::Register<CurrentLevelInstaller>("CurrentLevelInstaller");
    engine::ComponentRegistry::Register<LevelReader>("LevelReader");
    engine::ComponentRegistry::Register<game::BoxConteiner>("BoxConteiner");
    engine::ComponentRegistry::Register<game::ItemsPlaceConteiner>("ItemsPlaceConteiner");
}

// A level template: Level (number, name, time) at the root, a Room with a ServiceUser and
// an inactive branch with another one.
inline std::string LevelTemplate(int number, const std::string& extraLevelFields = "") {
    return R"({"root": {"name": "Level)" + std::to_string(number) +
           R"(", "transform": {"position": [1, 2, 0], "rotation": 30, "scale": [2, 2, 1]},
      "components": [{"type": "Level", "fields": {"_configuration": {"Number": )" +
           std::to_string(number) + R"(, "Name": "Level )" + std::to_string(number) + R"(", "Time": 90})" +
           extraLevelFields + R"(}}],
      "children": [
        {"name": "Room", "components": [{"type": "ServiceUser"}]},
        {"name": "Hidden", "active": false, "children": [{"name": "Deep", "components": [{"type": "ServiceUser"}]}]}
      ]}})";
}

// The level scene: a reader created by tree order before the holder and the loader, so
// only the execution orders put them first.
inline const char* LevelScene() {
    return R"({"objects": [
      {"name": "Reader", "components": [{"type": "LevelReader"}]},
      {"name": "Loader", "components": [{"type": "OnLoadScene"}]},
      {"name": "Installers", "components": [{"type": "SceneServiceInstaller"},
                                            {"type": "CurrentLevelInstaller", "fields": {"_onLoadScene": "Loader"}}]},
      {"name": "Holder", "components": [{"type": "GameLevelConteinerDI"}]}
    ]})";
}

} // namespace composition_test
