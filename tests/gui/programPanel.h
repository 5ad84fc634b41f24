#pragma once

#include <cstddef>
#include <string>

#include "ofxGui.h"

// The program's configuration panel: 13 controls at (700, 320), built as the
// application builds it, at the default size in force.
struct programPanel {
    static constexpr std::size_t fieldCount = 9;
    const char* fieldLabels[fieldCount] = {"Rotation speed", "Rotation maximum speed",
                                           "Rotation deterioration speed", "Speed increment",
                                           "Speed maximum", "Speed deterioration",
                                           "Speed ratio forward backward", "Max generation life span",
                                           "Drift strength"};
    const char* fieldTexts[fieldCount] = {"0.01", "1.5", "0.2", "0.0009", "0.8", "0.04", "4.0", "3000", "5"};

    ofxInputField<std::string> fields[fieldCount];  // the nine parameter fields
    ofxButton setValuesButton;                       // "Set values"
    ofxToggle drawTrackToggle;                       // "Draw track"
    ofxInputField<std::string> trackWidthField;      // "Track width"
    ofxToggle runToggle;                             // "Run!"
    ofxPanel panel;                                  // declared last: destroyed before its controls

    void buildPanel() {
        const float w = ofxBaseGui::getDefaultWidth();
        const float h = ofxBaseGui::getDefaultHeight();
        panel.setup("Quillmoor", "Configuration System", 700.0f, 320.0f);
        for (std::size_t i = 0; i < fieldCount; i++) {
            panel.add(fields[i].setup(fieldLabels[i], fieldTexts[i]));
        }
        panel.add(setValuesButton.setup("Set values", w, h));
        panel.add(drawTrackToggle.setup("Draw track", false, w, h));
        panel.add(trackWidthField.setup("Track width", "25.000000"));
        panel.add(runToggle.setup("Run!", false, w, h));
    }
};
