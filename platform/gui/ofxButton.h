#pragma once

#include <string>

#include "ofxBaseGui.h"

// Push button: reads true from the mouse press on it until the release.
class ofxButton : public ofxBaseGui {
public:
    ofxButton* setup(const std::string& label, float width = getDefaultWidth(),
                     float height = getDefaultHeight());
    operator bool() const { return pressed; }

    void draw() override;
    void mousePressed(float px, float py, int button) override;
    // Any release of the left button ends the press, wherever it happens.
    void mouseReleased(float px, float py, int button) override;

private:
    bool pressed = false;  // the mouse went down on it and is not released yet
};
