/*
 * Push button state: a left press inside its bounds sets the pressed flag, a left release clears
 * it, and draw hands the flag to the row background, then pads the label on both sides.
 */
#include "ofxButton.h"

#include "ofxGuiStyle.h"

ofxButton* ofxButton::setup(const std::string& label, float newWidth, float newHeight) {
    setupBase(label, newWidth, newHeight);
    pressed = false;
    return this;
}

void ofxButton::draw() {
    drawRowBackground(pressed);
    drawLabel(x + ofxGuiStyle::padding, x + width - ofxGuiStyle::padding);
}

void ofxButton::mousePressed(float px, float py, int button) {
    if (button == 0 && contains(px, py)) {
        pressed = true;
    }
}

void ofxButton::mouseReleased(float, float, int button) {
    if (button == 0) {
        pressed = false;
    }
}
