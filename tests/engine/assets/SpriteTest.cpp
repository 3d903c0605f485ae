#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/core/Errors.h"
#include "support/TempAssets.h"

using engine::Sprite;

TEST(Sprite, ReadsTheSizeFromTheFileHeader) {
    struct Case {
        const char* file;
        std::string content;
        engine::Vec2 size;
    };
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 0, 1, 0x2C, 0, 0, 0, 0x60};
    const Case cases[] = {
        {"a.png", std::string(reinterpret_cast<const char*>(png), sizeof png), {300, 96}},
        {"b.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"></svg>)", {64, 32}},
        {"c.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='48'></svg>", {96, 48}},
        {"d.svg", R"(<svg viewBox="0 0 120 80"><rect stroke-width="3"/></svg>)", {120, 80}},
    };
    testing_support::TempAssets files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        files.Write(c.file, c.content);
        const auto sprite = Sprite::FromFile(files.Dir() + "/" + c.file, c.file);
        EXPECT_EQ(sprite->PixelSize(), c.size);
        EXPECT_EQ(sprite->WorldSize(), c.size / Sprite::PixelsPerUnit);
    }
}

TEST(Sprite, BadFilesAreNamedInTheError) {
    testing_support::TempAssets files;
    files.Write("x.png", "not a png");
    files.Write("y.svg", "<svg></svg>");
    for (const char* file : {"x.png", "y.svg", "missing.png"}) {
        SCOPED_TRACE(file);
        try {
            Sprite::FromFile(files.Dir() + "/" + file, file);
            ADD_FAILURE() << "loaded";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(file, 0), 0u) << e.what();
        }
    }
}
