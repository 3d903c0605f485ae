/*
 * Writes small catalogues and level templates into the test world's files and checks how
 * LevelsFabric serves them. Loading a catalogue succeeds even when an entry is bad; the entries
 * are examined when Levels or GetLevelBy is first called. The tests therefore load first and
 * expect errors only from those calls. Lookups go by the level's number, while the list keeps its
 * stored order.
 */
#include "game/Levels/LevelsFabric.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/ExitRequest.h"
#include "engine/app/Platform.h"
#include "engine/core/Errors.h"
#include "game/Core/CompositionWorld.h"
#include "game/Core/LevelSceneParts.h"

namespace {

using namespace composition_test;
using game::Level;
using game::LevelsFabric;

class LevelsFabricTest : public ::testing::Test {
  protected:
    // The templates name component types, which have to be registered before a template is loaded.
    LevelsFabricTest() { RegisterLevelSceneParts(); }

    // A catalogue whose entries are templates with these numbers, in this order.
    std::shared_ptr<LevelsFabric> Catalogue(const std::vector<int>& numbers) {
        std::string list;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            // Files are named by position and not by level number, so two entries with the same
            // number remain separate templates.
            const std::string path = "prefabs/levels/Entry" + std::to_string(i) + ".json";
            w.t.files.Write(path, LevelTemplate(numbers[i]));
            list += (i ? ", " : "") + std::string(R"({"asset": ")") + path + R"("})";
        }
        w.t.files.Write("data/LevelsStorage.json",
                        R"({"type": "LevelsFabric", "fields": {"_levels": [)" + list + "]}}");
        return w.t.assets.Load<LevelsFabric>("data/LevelsStorage.json");
    }
    // Gives the component of the loaded template itself. Comparing pointers with the catalogue's
    // works because both loads of one path yield the same template.
    Level* Entry(std::size_t i) {
        return w.t.assets.LoadTemplate("prefabs/levels/Entry" + std::to_string(i) + ".json")
            ->GetComponent<Level>();
    }

    CompositionWorld w;
};

TEST_F(LevelsFabricTest, LevelsIsTheCatalogueInItsStoredOrder) {
    auto fabric = Catalogue({3, 1, 2});
    ASSERT_EQ(fabric->Levels().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(fabric->Levels()[i].Get(), Entry(i)) << i;
    EXPECT_EQ(fabric->Levels()[0]->Number(), 3) << "entry 0 is first whatever its number";
}

TEST_F(LevelsFabricTest, GetLevelByReturnsTheFirstEntryWithTheNumber) {
    auto fabric = Catalogue({1, 2, 2, 4});
    struct Case {
        int number;
        std::size_t entry;
    };
    // In {1, 2, 2, 4} the number 2 occurs at entries 1 and 2, and the first one wins. Number 4 is
    // at entry 3, as number 3 is missing without any effect on the search.
    const Case cases[] = {{1, 0}, {2, 1}, {4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(fabric->GetLevelBy(c.number), Entry(c.entry));
    }
}

TEST_F(LevelsFabricTest, GetLevelByANumberNotInTheCatalogueFailsNamingLevel) {
    auto fabric = Catalogue({1, 2});
    // Just below the range, just above it, and negative: none falls back to a neighbouring level.
    for (int number : {0, 3, -1}) {
        SCOPED_TRACE(number);
        try {
            fabric->GetLevelBy(number);
            // Reached only when nothing was thrown. ADD_FAILURE records the failure without
            // stopping, so the remaining numbers are still tried.
            ADD_FAILURE() << "no error";
        } catch (const engine::MissingArgumentError& e) {
            EXPECT_EQ(e.ParamName(), "level");
        }
    }
    // The failed lookups have not changed the catalogue.
    EXPECT_EQ(fabric->Levels().size(), 2u);
}

TEST_F(LevelsFabricTest, AnEmptyEntryIsADataFaultNamingTheFileAndTheEntry) {
    w.t.files.Write("prefabs/levels/One.json", LevelTemplate(1));
    w.t.files.Write(
        "data/Broken.json",
        R"({"type": "LevelsFabric", "fields": {"_levels": [null, {"asset": "prefabs/levels/One.json"}]}})");
    auto fabric = w.t.assets.Load<LevelsFabric>("data/Broken.json");
    try {
        // Level 1 does exist at entry 1, but the null entry ahead of it is reported instead of
        // being skipped.
        fabric->GetLevelBy(1);
        ADD_FAILURE() << "no error";
    } catch (const engine::MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("data/Broken.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("_levels[0]"), std::string::npos) << e.what();
    }
}

TEST_F(LevelsFabricTest, AnEntryThatIsNoLevelTemplateIsRejectedWhenTheCatalogueIsFirstUsed) {
    w.t.files.Write("prefabs/Plain.json", R"({"root": {"name": "Plain"}})");
    struct Case {
        const char* what;
        const char* entry;
    } cases[] = {
        {"a template without Level", R"({"asset": "prefabs/Plain.json"})"},
        {"a template file that is not there", R"({"asset": "prefabs/levels/Gone.json"})"},
        {"no template at all", "7"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = "data/Wrong" + std::to_string(++n) + ".json";
        w.t.files.Write(file,
                        R"({"type": "LevelsFabric", "fields": {"_levels": [)" + std::string(c.entry) + "]}}");
        // Start-up reads no template: the catalogue loads whatever its entries name.
        auto fabric = w.t.assets.Load<LevelsFabric>(file);
        // The second round shows that a failed check is not remembered as done: using the
        // catalogue again gives the same error rather than a half-checked list.
        for (int use = 0; use < 2; ++use) {
            SCOPED_TRACE(use);
            try {
                fabric->Levels();
                ADD_FAILURE() << "no error";
            } catch (const engine::DataError& e) {
                EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find("_levels[0]"), std::string::npos) << e.what();
            }
        }
    }
}

TEST_F(LevelsFabricTest, ABadTemplateFoundInARunAsksTheRunToEndAsBadData) {
    w.t.files.Write("prefabs/Plain.json", R"({"root": {"name": "Plain"}})");
    w.t.files.Write("data/Wrong.json",
                    R"({"type": "LevelsFabric", "fields": {"_levels": [{"asset": "prefabs/Plain.json"}]}})");
    auto fabric = w.t.assets.Load<LevelsFabric>("data/Wrong.json");
    // Declared before `platform`, so it is destroyed after it and the pointer in the services
    // stays valid for as long as they are installed.
    engine::ExitRequest exit;
    // Starts from a copy of the current services, so only the exit request is replaced.
    engine::PlatformServices services = engine::Platform::Services();
    services.exit = &exit;
    const engine::ScopedPlatform platform(services);
    // The fault is delivered twice: as an exception to the caller and, checked below, as a request
    // to end the run with the same details in its message.
    EXPECT_THROW(fabric->GetLevelBy(1), engine::DataError);
    ASSERT_TRUE(exit.IsRequested());
    EXPECT_EQ(exit.Code(), engine::ExitRequest::BadData);
    EXPECT_NE(exit.Message().find("data/Wrong.json"), std::string::npos) << exit.Message();
    EXPECT_NE(exit.Message().find("_levels[0]"), std::string::npos) << exit.Message();
}

} // namespace
