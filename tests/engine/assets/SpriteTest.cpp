/*
 * Checks that a sprite takes its size from the header of a PNG or SVG file, and that unusable
 * files are refused with a DataError. Each test writes its cases to temporary assets and loads
 * them with Sprite::FromFile, giving the full path to read and the short name that errors must
 * carry.
 */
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
    // The 8-byte PNG signature and the start of the IHDR chunk: its length 13, its name, then
    // width and height with the highest byte first. 0x012C is 300 and 0x60 is 96. The data ends
    // after the height, so these 24 bytes have to be enough.
    const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                 'I',  'H', 'D', 'R', 0,    0,    1,    0x2C, 0, 0, 0, 0x60};
    // The SVG cases vary the quotes, the spaces around "=", the px unit, a ">" inside a quoted
    // value, and a stroke-width on an inner element, which must not pass for the width. A width of
    // 100% is no size in pixels, so the last two viewBox numbers count: "-10,-5, 30,40" gives 30
    // by 40. The 30 KB of padding puts the attributes far from the start of the file.
    const Case cases[] = {
        {"a.png", std::string(reinterpret_cast<const char*>(png), sizeof png), {300, 96}},
        {"b.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"></svg>)", {64, 32}},
        {"c.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='48'></svg>", {96, 48}},
        {"d.svg", R"(<svg viewBox="0 0 120 80"><rect stroke-width="3"/></svg>)", {120, 80}},
        {"units.svg", R"(<?xml version="1.0"?><svg width = "96px" height="48.5px"></svg>)", {96, 48.5f}},
        {"quoted.svg", R"(<svg data-note="a > b" width="10" height="20"></svg>)", {10, 20}},
        {"commas.svg", R"(<svg width="100%" viewBox="-10,-5, 30,40"></svg>)", {30, 40}},
        {"wide.svg",
         "<svg data-pad=\"" + std::string(30 * 1024, 'x') + "\" width=\"7\" height=\"9\"></svg>",
         {7, 9}},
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
            // Searching backwards from position 0 can match only at the start, so this demands
            // that the message begins with the file name.
            EXPECT_EQ(std::string(e.what()).rfind(file, 0), 0u) << e.what();
        }
    }
}

TEST(Sprite, BadSvgSizesNameTheFileAndTheAttribute) {
    struct Case {
        const char* file;
        std::string content;
        std::string error; // the whole message
    };
    const std::string sixtyDigits(60, '9');
    // Sixty nines are a number but too large a one, while "." and "1.2.3" are no numbers at all. A
    // viewBox of three values counts as absent. The tag in open.svg never ends and "svgx" merely
    // begins with "svg", so neither counts as an <svg> element.
    const Case cases[] = {
        {"dot.svg", R"(<svg width="." height="10"></svg>)",
         "dot.svg: <svg> attribute 'width': \".\" is not a number"},
        {"points.svg", R"(<svg width="1" height="1.2.3"></svg>)",
         "points.svg: <svg> attribute 'height': \"1.2.3\" is not a number"},
        {"long.svg", "<svg width=\"" + sixtyDigits + "\" height=\"1\"></svg>",
         "long.svg: <svg> attribute 'width': \"" + sixtyDigits + "\" is out of range for a size in pixels"},
        {"box-dot.svg", R"(<svg viewBox="0 0 . 80"></svg>)",
         "box-dot.svg: <svg> attribute 'viewBox': \".\" is not a number"},
        {"box-long.svg", "<svg viewBox=\"0 0 1 " + sixtyDigits + "\"></svg>",
         "box-long.svg: <svg> attribute 'viewBox': \"" + sixtyDigits +
             "\" is out of range for a size in pixels"},
        {"box-short.svg", R"(<svg viewBox="0 0 80"></svg>)",
         "box-short.svg: the <svg> element has no width/height or viewBox"},
        {"wide.svg", "<svg data-pad=\"" + std::string(30 * 1024, 'x') + "\"></svg>",
         "wide.svg: the <svg> element has no width/height or viewBox"},
        {"open.svg", R"(<svg width="4" height="4")", "open.svg: no <svg> element"},
        {"other.svg", R"(<svgx width="4" height="4"></svgx>)", "other.svg: no <svg> element"},
    };
    testing_support::TempAssets files;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        files.Write(c.file, c.content);
        try {
            Sprite::FromFile(files.Dir() + "/" + c.file, c.file);
            ADD_FAILURE() << "loaded";
        } catch (const engine::DataError& e) {
            // The whole text is compared, so a change of wording in the loader has to be made in
            // the cases above too.
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}
