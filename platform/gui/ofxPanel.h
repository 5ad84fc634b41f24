#pragma once

#include <string>

#include "ofxGuiGroup.h"

// The top-level group: a header with the name and the save / load icons.
class ofxPanel : public ofxGuiGroup {
public:
    ~ofxPanel() override;
    // Drops every control, takes the header, the settings file name, the
    // position and the default width in force.
    ofxPanel* setup(const std::string& headerName = "panel", const std::string& settingsFile = "settings.xml",
                    float x = 10.0f, float y = 10.0f);

private:
    std::string settingsFile;  // name the save / load icons would use
};
