#pragma once

#include <string>

#include "ofxBaseGui.h"

// Push button: reads true from the mouse press on it until the release.
class ofxButton : public ofxBaseGui {
public:
    ofxButton* setup(const std::string& label, float width = getDefaultWidth(),
                     float height = getDefaultHeight());
    operator bool() const { return pressed; }

private:
    bool pressed = false;  // the mouse went down on it and is not released yet
};
