/*
 * Works out the pixel size of a PNG or SVG picture without decoding or drawing it. FromFile picks
 * the parser from the asset path's extension: PngSize takes two integers at fixed offsets, while
 * SvgSize finds the svg start tag as text, looks up attributes in it and turns their leading
 * digits into floats. The SVG helpers pass string views into one buffer that SvgSize owns, so that
 * buffer has to outlive them. A missing size travels back as nullopt so that another source can be
 * tried; a malformed number throws DataError.
 */
#include "engine/assets/Sprite.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/data/AssetRegistry.h"

namespace engine {
namespace {

// A PNG starts with 8 signature bytes, then the IHDR chunk: 4 bytes of length, 4 of type, the
// width at offset 16 and the height at offset 20. So 24 bytes are enough.
Vec2 PngSize(std::istream& in, const std::string& assetPath) {
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // gcount catches a file shorter than 24 bytes, whose missing bytes would otherwise read as the
    // array's zeros.
    if (in.gcount() != sizeof header || !std::equal(signature, signature + 8, header))
        throw DataError(assetPath + ": not a PNG file");
    auto be32 = [&](int at) {
        // The bytes are big-endian, and each one is widened before its shift so that a high first
        // byte cannot overflow a signed int: 00 00 02 80 gives 2 * 256 + 128 = 640.
        const std::uint32_t v = (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
                                (std::uint32_t{header[at + 2]} << 8) | header[at + 3];
        return static_cast<float>(v);
    };
    return {be32(16), be32(20)};
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The attributes of an SVG's start tag, read by a plain scan: sizes need no more than that,
// and a scan costs neither a regex compile per file nor stack in proportion to the tag.
class SvgStartTag {
  public:
    // The text of the first <svg ...> tag, without "<svg" and ">", or nullopt when there is none.
    static std::optional<std::string_view> Find(std::string_view text) {
        for (std::size_t at = text.find("<svg"); at != std::string_view::npos;
             at = text.find("<svg", at + 1)) {
            const std::size_t begin = at + 4;
            // The element name must end here, so a longer one such as "<svgfoo" is passed over and
            // the search goes on.
            if (begin < text.size() && !IsSpace(text[begin]) && text[begin] != '>' && text[begin] != '/')
                continue;
            char quote = 0;
            for (std::size_t i = begin; i < text.size(); ++i) {
                // Inside quotes a '>' belongs to the value, and only the same kind of quote ends
                // it.
                if (quote) {
                    if (text[i] == quote)
                        quote = 0;
                } else if (text[i] == '"' || text[i] == '\'') {
                    quote = text[i];
                } else if (text[i] == '>') {
                    return text.substr(begin, i - begin);
                }
            }
            return std::nullopt;
        }
        return std::nullopt;
    }

    // The value of attribute `name`, or nullopt when the tag does not give it.
    static std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
        std::size_t i = 0;
        while (i < tag.size()) {
            while (i < tag.size() && (IsSpace(tag[i]) || tag[i] == '/'))
                ++i;
            const std::size_t nameBegin = i;
            while (i < tag.size() && !IsSpace(tag[i]) && tag[i] != '=' && tag[i] != '/')
                ++i;
            const std::string_view attribute = tag.substr(nameBegin, i - nameBegin);
            while (i < tag.size() && IsSpace(tag[i]))
                ++i;
            if (i >= tag.size() || tag[i] != '=')
                continue; // an attribute without a value
            ++i;
            while (i < tag.size() && IsSpace(tag[i]))
                ++i;
            if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\''))
                return std::nullopt; // not well formed
            const char quote = tag[i++];
            const std::size_t valueEnd = tag.find(quote, i);
            if (valueEnd == std::string_view::npos)
                return std::nullopt;
            // Values of other attributes are stepped over whole, so text inside them cannot pass
            // for a name. Comparing the full name keeps "stroke-width" from answering for "width".
            if (attribute == name)
                return tag.substr(i, valueEnd - i);
            i = valueEnd + 1;
        }
        return std::nullopt;
    }
};

// Reads sizes out of attribute values and names the file and the attribute when one is bad.
class SvgNumbers {
  public:
    explicit SvgNumbers(const std::string& assetPath) : _assetPath(assetPath) {}

    // The run of digits and points at `at` (nothing else of the value is looked at, so "96px"
    // reads 96), or nullopt when the value has none there.
    std::optional<float> Leading(std::string_view value, std::size_t& at, const char* attribute,
                                 bool signedNumber) const {
        const std::size_t begin = at;
        if (signedNumber && at < value.size() && value[at] == '-')
            ++at;
        const std::size_t digitsBegin = at;
        while (at < value.size() && (std::isdigit(static_cast<unsigned char>(value[at])) || value[at] == '.'))
            ++at;
        if (at == digitsBegin) {
            // A lone '-' was stepped over above; the position goes back so that nullopt means
            // nothing was consumed.
            at = begin;
            return std::nullopt;
        }
        return Parse(value.substr(begin, at - begin), attribute);
    }

  private:
    float Parse(std::string_view number, const char* attribute) const {
        const std::size_t point = number.find('.');
        const bool digits = number.find_first_of("0123456789") != std::string_view::npos;
        // "." and "1.2.3" fail here, while "12." and ".5" pass.
        if (!digits ||
            (point != std::string_view::npos && number.find('.', point + 1) != std::string_view::npos))
            Fail(attribute, "\"" + std::string(number) + "\" is not a number");
        const std::string text(number);
        const double value = std::strtod(text.c_str(), nullptr);
        // strtod returns infinity on overflow. The check has to come before the narrowing, because
        // converting a double outside float's range is undefined.
        if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
            Fail(attribute, "\"" + text + "\" is out of range for a size in pixels");
        return static_cast<float>(value);
    }

    [[noreturn]] void Fail(const char* attribute, const std::string& what) const {
        throw DataError(_assetPath + ": <svg> attribute '" + attribute + "': " + what);
    }

    const std::string& _assetPath;
};

// A missing attribute and a value that does not start with a digit or a point, such as "auto",
// both give nullopt, which sends SvgSize on to the viewBox.
std::optional<float> PixelLength(const SvgNumbers& numbers, std::string_view tag, const char* attribute) {
    const std::optional<std::string_view> value = SvgStartTag::Attribute(tag, attribute);
    if (!value)
        return std::nullopt;
    std::size_t at = 0;
    while (at < value->size() && IsSpace((*value)[at]))
        ++at;
    return numbers.Leading(*value, at, attribute, false);
}

// "min-x min-y width height", separated by spaces or commas: the last two, or nullopt.
std::optional<Vec2> ViewBoxSize(const SvgNumbers& numbers, std::string_view tag) {
    const std::optional<std::string_view> value = SvgStartTag::Attribute(tag, "viewBox");
    if (!value)
        return std::nullopt;
    float parts[4] = {};
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t before = at;
        while (at < value->size() && (IsSpace((*value)[at]) || (*value)[at] == ','))
            ++at;
        // After the first number a separator is required, so "0 0 64px 32" stops at "px" and gives
        // nullopt.
        if (i > 0 && at == before)
            return std::nullopt;
        // Only the origin may be negative: "-8 -8 64 32" gives 64 by 32, but a minus before the
        // width or height ends in nullopt.
        const std::optional<float> part = numbers.Leading(*value, at, "viewBox", i < 2);
        if (!part)
            return std::nullopt;
        parts[i] = *part;
    }
    return Vec2{parts[2], parts[3]};
}

Vec2 SvgSize(std::istream& in, const std::string& assetPath) {
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    const std::optional<std::string_view> tag = SvgStartTag::Find(s);
    if (!tag)
        throw DataError(assetPath + ": no <svg> element");
    const SvgNumbers numbers(assetPath);
    const std::optional<float> width = PixelLength(numbers, *tag, "width");
    const std::optional<float> height = PixelLength(numbers, *tag, "height");
    // One of the two alone is not enough; the viewBox then supplies both.
    if (width && height)
        return {*width, *height};
    if (const std::optional<Vec2> box = ViewBoxSize(numbers, *tag))
        return *box;
    throw DataError(assetPath + ": the <svg> element has no width/height or viewBox");
}

} // namespace

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& fullPath, const std::string& assetPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in)
        throw DataError(assetPath + ": file not found");
    auto sprite = std::make_shared<Sprite>();
    // The length test keeps size() - 4 from wrapping around for short paths. The comparison is
    // case-sensitive, and a path that does not end in ".svg" is read as a PNG.
    const bool svg = assetPath.size() >= 4 && assetPath.compare(assetPath.size() - 4, 4, ".svg") == 0;
    sprite->_pixelSize = svg ? SvgSize(in, assetPath) : PngSize(in, assetPath);
    return sprite;
}

void Sprite::RegisterLoaders() {
    auto load = [](const std::string& full, const std::string& path) {
        return std::shared_ptr<Asset>(FromFile(full, path));
    };
    AssetRegistry::RegisterExtension(".png", load);
    AssetRegistry::RegisterExtension(".svg", load);
}

} // namespace engine
