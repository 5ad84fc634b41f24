#pragma once

#include <string>

#include "ofxBaseGui.h"

// Check box: a click flips it.
class ofxToggle : public ofxBaseGui {
public:
    ofxToggle* setup(const std::string& label, bool state, float width = getDefaultWidth(),
                     float height = getDefaultHeight());
    operator bool() const { return ticked; }
    ofxToggle& operator=(bool state) { ticked = state; return *this; }

private:
    bool ticked = false;  // current state
};
