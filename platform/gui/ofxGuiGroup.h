#pragma once

#include <vector>

#include "ofxBaseGui.h"

// A column of controls under a header. Holds non-owning pointers: the controls
// belong to whoever added them.
class ofxGuiGroup : public ofxBaseGui {
public:
    // Lays the control out below those added before it, at the group's width,
    // keeping its height.
    void add(ofxBaseGui* control);
    void clear();
    void draw() override;
    const std::vector<ofxBaseGui*>& getControls() const { return controls; }

protected:
    std::vector<ofxBaseGui*> controls;  // in the order added, top to bottom
};
