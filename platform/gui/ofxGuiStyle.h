#pragma once

#include <cmath>

#include "ofBitmapFont.h"
#include "ofColor.h"

// Look of the kit: colours, spacing and the platform's bitmap-font metrics.
namespace ofxGuiStyle {

constexpr float padding = 4.0f;        // text inset from a row's edges
constexpr float rowSpacing = 1.0f;     // dark gap between rows, so they read apart

constexpr ofColor panelColour{24, 24, 24, 255};
constexpr ofColor headerColour{80, 80, 90, 255};
constexpr ofColor rowColour{48, 48, 48, 255};
constexpr ofColor rowActiveColour{96, 96, 110, 255};  // a button held down
constexpr ofColor labelColour{255, 255, 255, 255};
constexpr ofColor valueColour{190, 215, 255, 255};   // a field's text
constexpr ofColor tickColour{230, 230, 230, 255};    // a toggle's box
constexpr ofColor focusColour{255, 190, 40, 255};    // outline and cursor of the field being edited
constexpr ofColor iconColour{200, 200, 200, 255};

inline float glyphWidth() { return static_cast<float>(ofBitmapFont::cellWidth()); }
inline float lineHeight() { return static_cast<float>(ofBitmapFont::cellHeight()); }

// Baseline that centres a line of text in a row starting at top; on a whole
// pixel, so the glyphs stay sharp.
inline float baselineIn(float top, float rowHeight) {
    return top + std::floor((rowHeight - lineHeight()) / 2.0f) + static_cast<float>(ofBitmapFont::ascent());
}

}  // namespace ofxGuiStyle
