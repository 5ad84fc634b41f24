#pragma once

#include <cstdint>
#include <vector>

// The platform's bitmap font: the 95 printable ASCII characters in cells of
// 8 by 13 pixels, text standing on its baseline. The glyphs live in one atlas
// of 16 cells a row; one extra cell is solid, so shapes can sample it and
// share the text's texture.
namespace ofBitmapFont {

int cellWidth();   // pixels a character advances
int cellHeight();  // pixels from the top of a line to the bottom of the next
int ascent();      // pixels above the baseline

// Whether pixel (x, y) of character c's cell is set; y = 0 is the top row.
// Characters outside ' ' .. '~' have no pixels.
bool pixel(char c, int x, int y);
// Whether c has no pixels at all (a space, or a character without a glyph).
bool blank(char c);

constexpr int atlasColumns = 16;  // cells a row
constexpr int atlasRows = 6;      // 95 glyphs and the solid cell
constexpr int solidCell = 95;     // the cell index of the solid cell
int atlasWidth();
int atlasHeight();
// One byte a pixel (0 or 255), rows top first.
std::vector<std::uint8_t> atlasPixels();

}  // namespace ofBitmapFont
