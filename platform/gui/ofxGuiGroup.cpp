/*
 * Lays controls out as a vertical stack beneath a header strip. add places each new control just
 * under the current bottom edge, gives it the group's width and grows the group's height, so
 * height stays the header plus each row and its spacing. clear resets the height to the header
 * alone. Drawing paints the ground, the header and name, then each control in turn.
 */
#include "ofxGuiGroup.h"

#include <algorithm>
#include <iostream>

#include "ofGraphics.h"
#include "ofxGuiStyle.h"

ofxGuiGroup::ofxGuiGroup() {
    width = getDefaultWidth();
    headerHeight = getDefaultHeight();
    height = headerHeight;
}

void ofxGuiGroup::add(ofxBaseGui* control) {
    if (control == nullptr) {
        std::cerr << "ofxGuiGroup::add: no control given to \"" << name << "\"" << std::endl;
        return;
    }
    if (std::find(controls.begin(), controls.end(), control) != controls.end()) {
        std::cerr << "ofxGuiGroup::add: \"" << control->getName() << "\" is already in \"" << name << "\""
                  << std::endl;
        return;
    }
    if (dynamic_cast<ofxGuiGroup*>(control) != nullptr) {
        std::cerr << "ofxGuiGroup::add: cannot put group \"" << control->getName() << "\" inside \"" << name
                  << "\"" << std::endl;
        return;
    }
    // Example: with a 20-high header, spacing 1 and an 18-high control, the control goes at y+21
    // and height becomes 39; the next control starts at y+40.
    control->setPosition(x, y + height + ofxGuiStyle::rowSpacing);
    control->setSize(width, control->getHeight());
    height += ofxGuiStyle::rowSpacing + control->getHeight();
    controls.push_back(control);
}

void ofxGuiGroup::clear() {
    controls.clear();
    height = headerHeight;
}

void ofxGuiGroup::draw() { drawGroup(x + width - ofxGuiStyle::padding); }

void ofxGuiGroup::drawGroup(float nameRight) const {
    // The dark ground shows in the gaps between the rows.
    ofSetColor(ofxGuiStyle::panelColour);
    ofDrawRectangle(x, y, width, height);
    ofSetColor(ofxGuiStyle::headerColour);
    ofDrawRectangle(x, y, width, headerHeight);
    ofSetColor(ofxGuiStyle::labelColour);
    drawClippedText(name, x + ofxGuiStyle::padding, nameRight, ofxGuiStyle::baselineIn(y, headerHeight));
    for (ofxBaseGui* control : controls) {
        control->draw();
    }
}
