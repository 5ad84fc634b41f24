/*
 * Reads the glyph table in ofBitmapFontData and paints the font atlas from it: pixel and blank
 * test a glyph's row bits, and atlasPixels lays every printable character plus the solid cell into
 * the one-byte-per-pixel image the renderer uploads.
 */
#include "ofBitmapFont.h"

#include "ofBitmapFontData.h"

namespace ofBitmapFont {

int cellWidth() { return ofBitmapFontData::cellWidth; }
int cellHeight() { return ofBitmapFontData::cellHeight; }
int ascent() { return ofBitmapFontData::ascent; }

bool pixel(char c, int x, int y) {
    int index = static_cast<unsigned char>(c) - 32;
    if (index < 0 || index >= 95 || x < 0 || x >= cellWidth() || y < 0 || y >= cellHeight()) {
        return false;
    }
    // Bit 0x80 is the leftmost column, so x = 2 tests 0x20; 'A' (65) reads glyph index 33.
    return (ofBitmapFontData::glyphs[index][y] & (0x80u >> x)) != 0;
}

bool blank(char c) {
    int index = static_cast<unsigned char>(c) - 32;
    if (index < 0 || index >= 95) return true;
    for (int y = 0; y < cellHeight(); ++y) {
        if (ofBitmapFontData::glyphs[index][y] != 0) return false;
    }
    return true;
}

int atlasWidth() { return atlasColumns * cellWidth(); }
int atlasHeight() { return atlasRows * cellHeight(); }

std::vector<std::uint8_t> atlasPixels() {
    std::vector<std::uint8_t> image(static_cast<std::size_t>(atlasWidth() * atlasHeight()), 0);
    for (int cell = 0; cell <= solidCell; ++cell) {
        int left = cell % atlasColumns * cellWidth();
        int top = cell / atlasColumns * cellHeight();
        for (int y = 0; y < cellHeight(); ++y) {
            for (int x = 0; x < cellWidth(); ++x) {
                // Cell c stands at column c % 16, row c / 16, so the solid cell 95 lands at column
                // 15, row 5.
                bool on = cell == solidCell || pixel(static_cast<char>(cell + 32), x, y);
                image[static_cast<std::size_t>((top + y) * atlasWidth() + left + x)] = on ? 255 : 0;
            }
        }
    }
    return image;
}

}  // namespace ofBitmapFont
