/*
 * Checks how a help catalogue is loaded from JSON and searched by type. The fixture tests build
 * small catalogues in a test world and call GetHelp on them, covering full entries, duplicates,
 * absent types and type names that cannot be read. The last test needs no world: it parses the
 * shipped catalogue as plain JSON and compares its texts with its prices.
 */
#include "game/Settings/HelpsFactory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"

#include "engine/core/Errors.h"
#include "game/Core/CompositionWorld.h"

namespace {

using composition_test::CompositionWorld;
using game::HelpsFactory;
using game::HelpType;

class HelpsFactoryTest : public ::testing::Test {
  protected:
    // Each call writes a new file: the asset database loads a path once.
    std::shared_ptr<HelpsFactory> LoadFactory(const std::string& models) {
        // Written before the catalogue so that an entry's "Icon" path can be resolved during the
        // load.
        w.t.files.Write("sprites/magnet.svg",
                        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)");
        const std::string path = "data/HelpsFactory" + std::to_string(++_files) + ".json";
        w.t.files.Write(path, R"({"type": "HelpsFactory", "fields": {"_helpModels": )" + models + "}}");
        return w.t.assets.Load<HelpsFactory>(path);
    }

    CompositionWorld w;

  private:
    int _files = 0;
};

TEST_F(HelpsFactoryTest, GetHelpReturnsTheEntryOfTheTypeWithAllItsFields) {
    // Magnet is deliberately not the first entry, so the lookup has to go by type and not by
    // position. The third entry gives its type as the number 2, which must read as Compass, and
    // leaves out the icon, which must stay null.
    auto factory = LoadFactory(R"([
      {"Type": "Freeze", "Name": "Freeze", "Price": 300},
      {"Type": "Magnet", "Name": "Magnet", "DescriptionRU": "Магнит", "DescriptionEN": "Pulls an item home",
       "Icon": "sprites/magnet.svg", "Price": 250},
      {"Type": 2, "Name": "Compass"}])");
    const game::HelpModel& magnet = factory->GetHelp(HelpType::Magnet);
    EXPECT_EQ(magnet.Type, HelpType::Magnet);
    EXPECT_EQ(magnet.Name, "Magnet");
    EXPECT_EQ(magnet.DescriptionRU, "Магнит");
    EXPECT_EQ(magnet.DescriptionEN, "Pulls an item home");
    // ASSERT stops the test here, because the next line dereferences the icon.
    ASSERT_NE(magnet.Icon, nullptr);
    EXPECT_EQ(magnet.Icon->AssetPath(), "sprites/magnet.svg");
    EXPECT_EQ(magnet.Price, 250);
    EXPECT_EQ(factory->GetHelp(HelpType::Freeze).Price, 300);
    EXPECT_EQ(factory->GetHelp(HelpType::Compass).Name, "Compass") << "a type stored by number";
    EXPECT_EQ(factory->GetHelp(HelpType::Compass).Icon, nullptr);
}

TEST_F(HelpsFactoryTest, TheEarlierOfTwoEntriesOfATypeWins) {
    // Duplicate types are accepted by the load; the order in the file decides which one GetHelp
    // returns.
    auto factory =
        LoadFactory(R"([{"Type": "Backlight", "Name": "First"}, {"Type": "Backlight", "Name": "Second"}])");
    EXPECT_EQ(factory->GetHelp(HelpType::Backlight).Name, "First");
}

TEST_F(HelpsFactoryTest, ATypeWithNoEntryFailsNamingModel) {
    struct Case {
        const char* models;
        HelpType type;
    };
    // An empty list and a list holding only other types must fail in the same way.
    const Case cases[] = {
        {"[]", HelpType::Magnet},
        {R"([{"Type": "Magnet"}, {"Type": "Freeze"}])", HelpType::Backlight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.models);
        auto factory = LoadFactory(c.models);
        try {
            factory->GetHelp(c.type);
            ADD_FAILURE() << "no error";
        } catch (const engine::MissingArgumentError& e) {
            EXPECT_EQ(e.ParamName(), "model");
        }
    }
}

TEST_F(HelpsFactoryTest, AnUnknownBoosterTypeInTheFileIsADataError) {
    try {
        // The type name is read during the load, so the error comes before any GetHelp call.
        LoadFactory(R"([{"Type": "Hammer"}])");
        ADD_FAILURE() << "no error";
    } catch (const engine::DataError& e) {
        // Only the start of the path is compared, which leaves out the running number that
        // LoadFactory adds.
        EXPECT_NE(std::string(e.what()).find("data/HelpsFactory"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Type"), std::string::npos) << e.what();
    }
}

} // namespace

// The purchase screen shows only the description, so the shipped descriptions carry the price.
TEST(ShippedHelpsFactory, EachDescriptionStatesItsBoostersPriceInBothLanguages) {
    // If the file cannot be opened, parse throws on the empty input and the test fails; at() does
    // the same for an absent key.
    std::ifstream in(std::string(buildsettings::AssetsDir) + "/data/HelpsFactory.json");
    const auto models = nlohmann::json::parse(in).at("fields").at("_helpModels");
    // Without the count, an empty list would pass, as the loop would check nothing.
    ASSERT_EQ(models.size(), 4u);
    for (const auto& m : models) {
        // The price must appear as unbroken digits: 1500 is found in "costs 1500" but not in
        // "costs 1 500".
        const std::string price = std::to_string(m.at("Price").get<int>());
        SCOPED_TRACE(m.at("Name").get<std::string>());
        EXPECT_NE(m.at("DescriptionEN").get<std::string>().find(price), std::string::npos);
        EXPECT_NE(m.at("DescriptionRU").get<std::string>().find(price), std::string::npos);
    }
}
