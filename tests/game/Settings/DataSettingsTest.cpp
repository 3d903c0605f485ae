/*
 * Writes settings JSON into a test world's file store, loads it through the asset database and
 * checks the values that come out. Most tests read the loaded asset directly through its Game and
 * Item groups. The last two go through a scene component that refers to the asset by path, so the
 * file has to be written before the scene is loaded. Together they cover the defaults, partial
 * overrides, enum names, the text of load errors and a reference that was never set.
 */
#include "game/Settings/DataSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Errors.h"
#include "engine/tween/Ease.h"
#include "game/Core/CompositionWorld.h"
#include "game/Settings/DataSettingStorage.h"

namespace {

using composition_test::CompositionWorld;
using game::DataSettings;
using game::DataSettingStorage;

// GoogleTest builds a new fixture for each test, so every test has its own world and files, and
// the fixed path in LoadSettings can serve them all.
class DataSettingsTest : public ::testing::Test {
  protected:
    // The argument is pasted in as the value of "fields", so it must be a complete JSON object:
    // "{}" gives {"type": "DataSettings", "fields": {}}. The path is fixed and the database loads
    // a path once, so a test that needs several assets has to write its own paths, as the ease and
    // bad-file tests do.
    std::shared_ptr<DataSettings> LoadSettings(const std::string& fields) {
        w.t.files.Write("data/DataSettings.json", R"({"type": "DataSettings", "fields": )" + fields + "}");
        return w.t.assets.Load<DataSettings>("data/DataSettings.json");
    }

    CompositionWorld w;
};

TEST_F(DataSettingsTest, AnAssetWithNoEditsHoldsTheClassDefaults) {
    auto settings = LoadSettings("{}");
    const auto& game = settings->Game();
    EXPECT_EQ(game.MaxHealth(), 0);
    EXPECT_EQ(game.MinuteForHealthRecovery(), 0);
    EXPECT_EQ(game.StarsForLose(), 15);
    EXPECT_EQ(game.SecondForBueContinue(), 60);
    EXPECT_EQ(game.PriceBueSecond(), 400);
    EXPECT_EQ(game.GoldForLevelWin(), 50);
    EXPECT_EQ(game.GoldGift(), 800);
    EXPECT_FLOAT_EQ(settings->InterstialDelay(), 300);

    const auto& item = settings->Item();
    // The getters run while the table is being built, so each row already holds a plain value and
    // the name serves only to label a failure.
    struct Case {
        const char* name;
        float value;
        float expected;
    };
    const Case cases[] = {
        {"MinJumpHeight", item.MinJumpHeight(), 1},
        {"MaxJumpHeight", item.MaxJumpHeight(), 3},
        {"MinHorizontalOffset", item.MinHorizontalOffset(), -1},
        {"MaxHorizontalOffset", item.MaxHorizontalOffset(), 1},
        {"MinJumpPower", item.MinJumpPower(), 0.5f},
        {"MaxJumpPower", item.MaxJumpPower(), 0.5f},
        {"JumpDuration", item.JumpDuration(), 0.5f},
        {"HoverDelay", item.HoverDelay(), 0.3f},
        {"FloatHeight", item.FloatHeight(), 0.02f},
        {"FloatDuration", item.FloatDuration(), 1},
        {"IdelRotationZ", item.IdelRotationZ(), 15},
        {"ReturnDuration", item.ReturnDuration(), 0.3f},
        {"ZPositionWhileDragging", item.ZPositionWhileDragging(), -1},
        {"ScaleOnDrag", item.ScaleOnDrag(), 1.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.value, c.expected);
    }
    // These two stay out of the float table so that they are compared exactly, in their own types.
    EXPECT_EQ(item.ReturnEase(), engine::Ease::OutBack);
    EXPECT_EQ(item.OrderLayerOnInit(), 5);
}

TEST_F(DataSettingsTest, StoredValuesReplaceTheDefaultsFieldByField) {
    // Both groups are given only in part. Values merge per field inside a group: naming
    // _starsForLose in _game must not reset _priceBueSecond, which stays 400.
    auto settings = LoadSettings(R"({
      "_game": {"_starsForLose": 7, "_goldGift": 1000},
      "_item": {"_jumpDuration": 0.75, "_returnEase": "InOutSine", "_orderLayerOnInit": 9},
      "_interstialDelay": 120})");
    EXPECT_EQ(settings->Game().StarsForLose(), 7);
    EXPECT_EQ(settings->Game().GoldGift(), 1000);
    EXPECT_EQ(settings->Game().PriceBueSecond(), 400) << "an unset field keeps its default";
    EXPECT_FLOAT_EQ(settings->Item().JumpDuration(), 0.75f);
    EXPECT_EQ(settings->Item().ReturnEase(), engine::Ease::InOutSine);
    EXPECT_EQ(settings->Item().OrderLayerOnInit(), 9);
    EXPECT_FLOAT_EQ(settings->Item().ScaleOnDrag(), 1.15f);
    EXPECT_FLOAT_EQ(settings->InterstialDelay(), 120);
}

TEST_F(DataSettingsTest, EveryEaseOfTheTweenLibraryIsReadByItsName) {
    // The bound is InOutBack, so the enumerators must run from 0 without gaps, and an ease added
    // after it is covered only once the bound moves.
    for (int i = 0; i <= static_cast<int>(engine::Ease::InOutBack); ++i) {
        const auto ease = static_cast<engine::Ease>(i);
        const std::string name(engine::EaseName(ease));
        SCOPED_TRACE(name);
        // One file per ease, for example data/EaseOutBack.json, because loading a reused path
        // would not read the new text.
        w.t.files.Write("data/Ease" + name + ".json",
                        R"({"type": "DataSettings", "fields": {"_item": {"_returnEase": ")" + name +
                            R"("}}})");
        EXPECT_EQ(w.t.assets.Load<DataSettings>("data/Ease" + name + ".json")->Item().ReturnEase(), ease);
    }
}

TEST_F(DataSettingsTest, ABadFileNamesTheFileAndTheField) {
    struct Case {
        const char* fields;
        // Text that must occur in the message. A nested field is expected with its group, as in
        // "_item._returnEase"; for the misspelt key the key alone is enough.
        const char* field;
    };
    // In order: an unknown enum name, text for an integer, a fraction for an integer, a bool for a
    // float, a key that no field has, and text for a top-level float.
    const Case cases[] = {
        {R"({"_item": {"_returnEase": "Bouncy"}})", "_item._returnEase"},
        {R"({"_game": {"_goldGift": "lots"}})", "_game._goldGift"},
        {R"({"_game": {"_goldGift": 1.5}})", "_game._goldGift"},
        {R"({"_item": {"_scaleOnDrag": true}})", "_item._scaleOnDrag"},
        {R"({"_game": {"_goldGfit": 5}})", "_goldGfit"},
        {R"({"_interstialDelay": "soon"})", "_interstialDelay"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::string path = "data/Bad" + std::to_string(n++) + ".json";
        w.t.files.Write(path, R"({"type": "DataSettings", "fields": )" + std::string(c.fields) + "}");
        try {
            w.t.assets.Load<DataSettings>(path);
            // Reached only when Load returns normally. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const engine::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

TEST_F(DataSettingsTest, TheStorageServesItsAssetsValues) {
    // Called for the file it writes; the result is not needed, since the component below names the
    // same path.
    LoadSettings(
        R"({"_game": {"_goldForLevelWin": 70}, "_item": {"_floatHeight": 0.5}, "_interstialDelay": 90})");
    w.t.Load("Main", R"({"objects": [{"name": "Settings", "components": [
      {"type": "DataSettingStorage", "fields": {"_dataSettings": "data/DataSettings.json"}}]}]})");
    const auto* storage = w.t.world->ActiveScene().Find("Settings")->GetComponent<DataSettingStorage>();
    EXPECT_EQ(storage->Game().GoldForLevelWin(), 70);
    EXPECT_FLOAT_EQ(storage->Item().FloatHeight(), 0.5f);
    EXPECT_FLOAT_EQ(storage->InterstitialDelay(), 90);
}

TEST_F(DataSettingsTest, AStorageWithNoAssetFailsNamingItsObjectInsteadOfCrashing) {
    // The component has no fields at all. The scene still loads, and the error comes only when a
    // getter needs the asset.
    w.t.Load("Main",
             R"({"objects": [{"name": "Settings", "components": [{"type": "DataSettingStorage"}]}]})");
    const auto* storage = w.t.world->ActiveScene().Find("Settings")->GetComponent<DataSettingStorage>();
    try {
        storage->Game();
        ADD_FAILURE() << "no error";
    } catch (const engine::MissingObjectError& e) {
        EXPECT_NE(std::string(e.what()).find("Settings"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("_dataSettings"), std::string::npos) << e.what();
    }
    // Item has to make the check itself; it cannot rely on Game having been called first.
    EXPECT_THROW(storage->Item(), engine::MissingObjectError);
}

} // namespace
