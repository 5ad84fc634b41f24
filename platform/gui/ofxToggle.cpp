/*
 * Check box whose ticked state flips on a left press inside it; draw shows a square at the row's
 * left, filled when ticked, with the label after it.
 */
#include "ofxToggle.h"

#include <algorithm>

#include "ofGraphics.h"
#include "ofxGuiStyle.h"

ofxToggle* ofxToggle::setup(const std::string& label, bool state, float newWidth, float newHeight) {
    setupBase(label, newWidth, newHeight);
    ticked = state;
    return this;
}

void ofxToggle::draw() {
    drawRowBackground(false);
    // A square box at the left end of the row: outlined, filled when ticked.
    const float inset = 3.0f;
    // A 20-high, 200-wide row gives a 14-pixel box; the max stops rows under 6 pixels high from
    // giving a negative side.
    const float side = std::max(0.0f, std::min(height, width) - 2.0f * inset);
    const float left = x + inset;
    const float top = y + inset;
    ofSetColor(ofxGuiStyle::tickColour);
    if (ticked) {
        ofDrawRectangle(left, top, side, side);
    } else {
        drawOutline(left, top, side, side);
    }
    drawLabel(left + side + ofxGuiStyle::padding, x + width - ofxGuiStyle::padding);
}

void ofxToggle::mousePressed(float px, float py, int button) {
    if (button == 0 && contains(px, py)) {
        ticked = !ticked;
    }
}
