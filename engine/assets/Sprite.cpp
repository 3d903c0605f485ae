#include "engine/assets/Sprite.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/Errors.h"
#include "engine/data/AssetRegistry.h"

namespace engine {
namespace {

Vec2 PngSize(std::istream& in, const std::string& assetPath) {
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (in.gcount() != sizeof header || !std::equal(signature, signature + 8, header))
        throw DataError(assetPath + ": not a PNG file");
    auto be32 = [&](int at) {
        return static_cast<float>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
    };
    return {be32(16), be32(20)};
}

Vec2 SvgSize(std::istream& in, const std::string& assetPath) {
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    std::smatch m;
    const std::regex svgTag("<svg[^>]*>");
    if (!std::regex_search(s, m, svgTag)) throw DataError(assetPath + ": no <svg> element");
    const std::string tag = m.str();
    std::smatch w, h, vb;
    // Attribute values may be quoted either way.
    if (std::regex_search(tag, w, std::regex(R"(\swidth\s*=\s*["']([0-9.]+))")) &&
        std::regex_search(tag, h, std::regex(R"(\sheight\s*=\s*["']([0-9.]+))")))
        return {std::stof(w[1]), std::stof(h[1])};
    if (std::regex_search(tag, vb, std::regex(R"(viewBox\s*=\s*["'][-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+))")))
        return {std::stof(vb[1]), std::stof(vb[2])};
    throw DataError(assetPath + ": the <svg> element has no width/height or viewBox");
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& fullPath, const std::string& assetPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) throw DataError(assetPath + ": file not found");
    auto sprite = std::make_shared<Sprite>();
    const bool svg = assetPath.size() >= 4 && assetPath.compare(assetPath.size() - 4, 4, ".svg") == 0;
    sprite->_pixelSize = svg ? SvgSize(in, assetPath) : PngSize(in, assetPath);
    return sprite;
}

void Sprite::RegisterLoaders() {
    auto load = [](const std::string& full, const std::string& path) { return std::shared_ptr<Asset>(FromFile(full, path)); };
    AssetRegistry::RegisterExtension(".png", load);
    AssetRegistry::RegisterExtension(".svg", load);
}

}  // namespace engine
