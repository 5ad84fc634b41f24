#include "ofxBaseGui.h"

#include <cmath>
#include <iostream>

#include "ofGraphics.h"
#include "ofxGuiStyle.h"

namespace {
float defaultWidth = 200.0f;   // width of the next control or panel set up
float defaultHeight = 18.0f;   // height of the next control, and of a panel's header

// A size the layout can use: finite and not negative.
bool usableSize(float value) {
    return std::isfinite(value) && value >= 0.0f;
}

void setDefault(float& slot, float value, const char* what) {
    if (!usableSize(value)) {
        std::cerr << "ofxBaseGui::setDefault" << what << ": refused " << value << ", keeping " << slot
                  << std::endl;
        return;
    }
    slot = value;
}
}  // namespace

void ofxBaseGui::setDefaultWidth(float newWidth) { setDefault(defaultWidth, newWidth, "Width"); }
void ofxBaseGui::setDefaultHeight(float newHeight) { setDefault(defaultHeight, newHeight, "Height"); }

float ofxBaseGui::getDefaultWidth() { return defaultWidth; }
float ofxBaseGui::getDefaultHeight() { return defaultHeight; }

void ofxBaseGui::setupBase(const std::string& label, float newWidth, float newHeight) {
    name = label;
    if (!usableSize(newWidth) || !usableSize(newHeight)) {
        std::cerr << "ofxBaseGui: control \"" << label << "\" refused size " << newWidth << " x "
                  << newHeight << ", using " << defaultWidth << " x " << defaultHeight << std::endl;
        newWidth = defaultWidth;
        newHeight = defaultHeight;
    }
    width = newWidth;
    height = newHeight;
}

void ofxBaseGui::drawRowBackground(bool highlighted) const {
    ofSetColor(highlighted ? ofxGuiStyle::rowActiveColour : ofxGuiStyle::rowColour);
    ofDrawRectangle(x, y, width, height);
}

std::size_t ofxBaseGui::glyphsThatFit(float room, std::size_t length) {
    if (!(room > 0.0f)) {
        return 0;
    }
    // Compared before converting, so a huge room never overflows the count.
    if (room >= ofxGuiStyle::glyphWidth() * static_cast<float>(length)) {
        return length;
    }
    return static_cast<std::size_t>(room / ofxGuiStyle::glyphWidth());
}

void ofxBaseGui::drawClippedText(const std::string& text, float textLeft, float textRight, float baseline) {
    const std::size_t fits = glyphsThatFit(textRight - textLeft, text.size());
    if (fits > 0) {
        ofDrawBitmapString(text.substr(0, fits), textLeft, baseline);
    }
}

void ofxBaseGui::drawLabel(float textLeft, float textRight) const {
    ofSetColor(ofxGuiStyle::labelColour);
    drawClippedText(name, textLeft, textRight, ofxGuiStyle::baselineIn(y, height));
}

void ofxBaseGui::drawOutline(float left, float top, float outlineWidth, float outlineHeight) {
    // Filled one-pixel strips: they cover whole pixels, unlike lines on the edges.
    ofDrawRectangle(left, top, outlineWidth, 1.0f);
    ofDrawRectangle(left, top + outlineHeight - 1.0f, outlineWidth, 1.0f);
    ofDrawRectangle(left, top, 1.0f, outlineHeight);
    ofDrawRectangle(left + outlineWidth - 1.0f, top, 1.0f, outlineHeight);
}
