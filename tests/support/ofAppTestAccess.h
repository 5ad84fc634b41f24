#pragma once

#include <array>
#include <string>

#include "ofApp.h"

// Lets tests run the private stages of the frame step one at a time.
// Static forwarders only; add one for every private helper a test needs.
class ofAppTestAccess {
public:
    static void senseAndCrashTest(ofApp& app) { app.senseAndCrashTest(); }
    static void senseCar(ofApp& app, int index) { app.senseCar(index); }
    static void moveAndScoreCars(ofApp& app) { app.moveAndScoreCars(); }
    static void moveAndScoreCar(ofApp& app, int index) { app.moveAndScoreCar(index); }

    static void addPanelControls(ofApp& app, const std::array<std::string, 10>& texts) {
        app.addPanelControls(texts);
    }
};
