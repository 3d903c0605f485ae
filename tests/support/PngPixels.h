/*
 * Decodes a PNG into a flat, row-by-row array of RGBA colours and compares those colours within a
 * tolerance. The constructor does all the decoding, so later queries read only the stored array
 * and need no SDL surface. One comparison, Near, decides both the pixel count and the GoogleTest
 * assertion, which keeps their idea of "close" the same. Write goes the other way and makes an
 * image file from a function of x and y.
 */
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Color.h"

namespace engine::testing_sdl {

// A PNG read back with SDL_image, for comparing colours at points with a tolerance. For the tests
// that link the SDL backend.
class PngPixels {
  public:
    explicit PngPixels(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded)
            throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
        // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, so the copy below
        // can index channels as x * 4 + 0 to 3 whatever format the file had.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        _width = rgba->w;
        _height = rgba->h;
        _pixels.resize(static_cast<std::size_t>(_width * _height));
        for (int y = 0; y < _height; ++y) {
            // Rows are stepped by pitch, the row size in bytes, which may be larger than width * 4
            // because of padding.
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < _width; ++x)
                _pixels[static_cast<std::size_t>(y * _width + x)] = {row[x * 4], row[x * 4 + 1],
                                                                     row[x * 4 + 2], row[x * 4 + 3]};
        }
        SDL_FreeSurface(rgba);
    }

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The range check is on the flat index, not on x and y: in a 10-wide image At(10, 0) reads the
    // first pixel of row 1, while an index past the last pixel throws std::out_of_range.
    Color32 At(int x, int y) const { return _pixels.at(static_cast<std::size_t>(y * _width + x)); }

    // Pixels of the rect [x0, x1) x [y0, y1) further than `tolerance` from `background` in any channel.
    int CountUnlike(Color32 background, int x0, int y0, int x1, int y1, int tolerance = 24) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!Near(At(x, y), background, tolerance))
                    ++count;
        return count;
    }

    // The limit is inclusive: with a tolerance of 24, 100 against 124 is near and 100 against 125
    // is not. Alpha is not compared.
    static bool Near(Color32 a, Color32 b, int tolerance = 24) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

    // Writes a test image made by `colourAt`.
    static void Write(const std::string& path, int width, int height,
                      const std::function<Color32(int, int)>& colourAt) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < height; ++y) {
            auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < width; ++x) {
                const Color32 c = colourAt(x, y);
                row[x * 4] = c.r;
                row[x * 4 + 1] = c.g;
                row[x * 4 + 2] = c.b;
                row[x * 4 + 3] = c.a;
            }
        }
        // The result is kept so that the surface is freed before a failure throws.
        const int rc = IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
        if (rc != 0)
            throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
    }

  private:
    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

// A pixel close enough to the colour expected, with both shown when it is not.
inline ::testing::AssertionResult NearPixel(Color32 actual, Color32 expected, int tolerance) {
    if (PngPixels::Near(actual, expected, tolerance))
        return ::testing::AssertionSuccess();
    // The unary plus promotes a channel to int, so a byte-sized one prints as a number and not as
    // a character.
    return ::testing::AssertionFailure()
           << "pixel (" << +actual.r << ", " << +actual.g << ", " << +actual.b << ") is not near ("
           << +expected.r << ", " << +expected.g << ", " << +expected.b << ")";
}

} // namespace engine::testing_sdl
