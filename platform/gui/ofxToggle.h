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

    void draw() override;
    // Flips on the press of the left button over it.
    void mousePressed(float px, float py, int button) override;

private:
    bool ticked = false;  // current state
};
