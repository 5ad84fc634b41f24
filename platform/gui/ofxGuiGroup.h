#pragma once

#include <vector>

#include "ofxBaseGui.h"

// A column of controls under a header. Holds non-owning pointers: the controls
// belong to whoever added them.
class ofxGuiGroup : public ofxBaseGui {
public:
    ofxGuiGroup();

    // Lays the control out below those added before it, at the group's width,
    // keeping its height. Refuses (on standard error) a null control, one
    // already in the group, and groups, which would not move with it.
    void add(ofxBaseGui* control);
    void clear();
    void draw() override;
    const std::vector<ofxBaseGui*>& getControls() const { return controls; }

protected:
    // Ground, header bar with the name ending before nameRight, then the rows.
    void drawGroup(float nameRight) const;

    std::vector<ofxBaseGui*> controls;  // in the order added, top to bottom
    float headerHeight = 0.0f;          // height of the header strip above the first control
};
