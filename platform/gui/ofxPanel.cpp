#include "ofxPanel.h"

#include <algorithm>
#include <iostream>

#include "ofGraphics.h"
#include "ofxGuiStyle.h"

namespace {
// Bit of a mouse button in heldButtons; none for codes out of range.
std::uint32_t buttonBit(int button) {
    return button >= 0 && button < 32 ? std::uint32_t{1} << button : 0u;
}
}  // namespace

ofxPanel::ofxPanel(const ofxPanel& other) : ofxGuiGroup(other), ofEventInterceptor(other),
                                            settingsFile(other.settingsFile) {
    if (other.routing) {
        startRouting();
    }
}

ofxPanel& ofxPanel::operator=(const ofxPanel& other) {
    if (this != &other) {
        ofxGuiGroup::operator=(other);
        settingsFile = other.settingsFile;
        heldButtons = 0;
        if (other.routing) {
            startRouting();
        }
    }
    return *this;
}

ofxPanel::~ofxPanel() {
    if (routing) {
        ofRemoveEventInterceptor(this);
    }
}

ofxPanel* ofxPanel::setup(const std::string& headerName, const std::string& newSettingsFile, float newX,
                          float newY) {
    clear();
    name = headerName;
    settingsFile = newSettingsFile;
    x = newX;
    y = newY;
    width = getDefaultWidth();
    headerHeight = getDefaultHeight();
    height = headerHeight;
    // heldButtons stays: a release still belongs to the press that began on the panel.
    startRouting();
    return this;
}

void ofxPanel::startRouting() {
    if (!routing) {
        ofAddEventInterceptor(this);
        routing = true;
    }
}

void ofxPanel::draw() {
    drawGroup(saveIconLeft() - ofxGuiStyle::padding);
    const float side = iconSize();
    const float top = y + (headerHeight - side) / 2.0f;
    ofSetColor(ofxGuiStyle::iconColour);
    // Save: a box filled at the bottom; load: filled at the top.
    drawOutline(saveIconLeft(), top, side, side);
    ofDrawRectangle(saveIconLeft(), top + side / 2.0f, side, side / 2.0f);
    drawOutline(loadIconLeft(), top, side, side);
    ofDrawRectangle(loadIconLeft(), top, side, side / 2.0f);
}

float ofxPanel::iconSize() const { return std::max(0.0f, headerHeight - 6.0f); }
float ofxPanel::loadIconLeft() const { return x + width - ofxGuiStyle::padding - iconSize(); }
float ofxPanel::saveIconLeft() const { return loadIconLeft() - ofxGuiStyle::padding - iconSize(); }

bool ofxPanel::onIcon(float iconLeft, float px, float py) const {
    const float top = y + (headerHeight - iconSize()) / 2.0f;
    return px >= iconLeft && px < iconLeft + iconSize() && py >= top && py < top + iconSize();
}

void ofxPanel::reportNoSettingsFormat(const char* what) const {
    std::cerr << "ofxPanel \"" << name << "\": no settings format known for \"" << settingsFile << "\"; nothing "
              << what << std::endl;
}

bool ofxPanel::interceptMousePressed(float px, float py, int button) {
    // Every control hears it, so a field being edited ends on a press elsewhere.
    for (ofxBaseGui* control : controls) {
        control->mousePressed(px, py, button);
    }
    if (!contains(px, py)) {
        return false;
    }
    heldButtons |= buttonBit(button);
    if (button == 0 && onIcon(saveIconLeft(), px, py)) {
        reportNoSettingsFormat("saved");
    } else if (button == 0 && onIcon(loadIconLeft(), px, py)) {
        reportNoSettingsFormat("loaded");
    }
    return true;
}

bool ofxPanel::interceptMouseReleased(float px, float py, int button) {
    // Every control hears it: a button held down ends with any release.
    for (ofxBaseGui* control : controls) {
        control->mouseReleased(px, py, button);
    }
    const bool pressedHere = (heldButtons & buttonBit(button)) != 0;
    heldButtons &= ~buttonBit(button);
    return pressedHere || contains(px, py);
}

bool ofxPanel::interceptMouseMoved(float px, float py) { return contains(px, py); }

bool ofxPanel::interceptMouseDragged(float px, float py, int button) {
    return (heldButtons & buttonBit(button)) != 0 || contains(px, py);
}

// Over the panel the wheel does nothing, and in particular does not reach the camera.
bool ofxPanel::interceptMouseScrolled(float px, float py, float, float) { return contains(px, py); }

bool ofxPanel::interceptKeyPressed(int key) {
    for (ofxBaseGui* control : controls) {
        if (control->keyPressed(key)) {
            return true;
        }
    }
    return false;
}
