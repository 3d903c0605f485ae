/*
 * Checks what RegisterGameComponents makes known to the data: component classes are looked up by
 * name in ComponentRegistry, asset classes by type in AssetRegistry. A second test applies the
 * shipped execution order and compares the numbers stored with the registered classes. Both tests
 * register first, so registration has to bear being repeated within one process.
 */
#include "game/GameComponents.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "engine/data/AssetRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/Core/CompositionWorld.h"
#include "game/Core/GameLevelConteinerDI.h"
#include "game/DI/GameDI.h"
#include "game/DI/GlobalDI.h"
#include "game/DI/MainMenuDI.h"
#include "game/Levels/Level.h"
#include "game/Levels/LevelsFabric.h"
#include "game/Levels/OnLoadScene.h"
#include "game/Services/Analytics/AnalyticsSceneLevel.h"
#include "game/Services/Analytics/AnalyticsSceneMainMenu.h"
#include "game/Services/Analytics/AnalyticsSystem.h"
#include "game/Services/Monetization/AdsInitializer.h"
#include "game/Services/Monetization/BannerAd.h"
#include "game/Settings/DataSettingStorage.h"
#include "game/Settings/DataSettings.h"
#include "game/Settings/HelpsFactory.h"
#include "game/UI/FSM/StateMashineUI.h"

namespace {

TEST(GameComponents, EveryClassIsKnownToTheDataByItsOwnName) {
    game::RegisterGameComponents();
    struct Case {
        const char* name;
        // A type_index can be copied and compared, which a bare type_info cannot be stored for by
        // value.
        std::type_index type;
    };
    const Case components[] = {
        {"GameLevelConteinerDI", typeid(game::GameLevelConteinerDI)},
        {"DataSettingStorage", typeid(game::DataSettingStorage)},
        {"Level", typeid(game::Level)},
        {"OnLoadScene", typeid(game::OnLoadScene)},
        {"StateMashineUI", typeid(game::StateMashineUI)},
        {"GlobalDI", typeid(game::GlobalDI)},
        {"MainMenuDI", typeid(game::MainMenuDI)},
        {"GameDI", typeid(game::GameDI)},
        {"AnalyticsSystem", typeid(game::AnalyticsSystem)},
        {"AnalyticsSceneLevel", typeid(game::AnalyticsSceneLevel)},
        {"AnalyticsSceneMainMenu", typeid(game::AnalyticsSceneMainMenu)},
        {"AdsInitializer", typeid(game::AdsInitializer)},
        {"BannerAd", typeid(game::BannerAd)},
    };
    for (const Case& c : components) {
        SCOPED_TRACE(c.name);
        const engine::ComponentType* found = engine::ComponentRegistry::Find(c.name);
        // Stops the test at the first unknown name, because the next line reads through the
        // pointer.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->type, c.type);
    }
    const Case assets[] = {
        {"DataSettings", typeid(game::DataSettings)},
        {"HelpsFactory", typeid(game::HelpsFactory)},
        {"LevelsFabric", typeid(game::LevelsFabric)},
    };
    for (const Case& c : assets) {
        SCOPED_TRACE(c.name);
        // Assets are checked the other way round, from type to name, so a class registered under
        // another name fails here.
        EXPECT_EQ(engine::AssetRegistry::NameOf(c.type), c.name);
    }
}

TEST(GameComponents, TheShippedOrderCreatesTheHolderThenTheLoaderBeforeEverythingElse) {
    game::RegisterGameComponents();
    composition_test::ApplyShippedExecutionOrder();
    // Find's result is used without a null check, so this relies on the registration above.
    const int holder = engine::ComponentRegistry::Find("GameLevelConteinerDI")->executionOrder;
    const int loader = engine::ComponentRegistry::Find("OnLoadScene")->executionOrder;
    // Strictly less, since equal numbers would not settle which comes first. AnalyticsSceneLevel
    // stands for the later components: holder < loader < AnalyticsSceneLevel.
    EXPECT_LT(holder, loader);
    EXPECT_LT(loader, engine::ComponentRegistry::Find("AnalyticsSceneLevel")->executionOrder);
}

} // namespace
