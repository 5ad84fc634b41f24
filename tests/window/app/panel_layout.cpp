// Prints where set-up places the panel's controls, one line each:
// label, then the centre x and y in window pixels. The window tests click there.
#include <iostream>
#include <memory>

#include "ofApp.h"

int main() {
    std::unique_ptr<ofApp> app(new ofApp());
    app->setup();
    for (const ofxBaseGui* control : app->panel.getControls()) {
        std::cout << control->getName() << "\t" << static_cast<int>(control->getX() + control->getWidth() / 2.0f)
                  << "\t" << static_cast<int>(control->getY() + control->getHeight() / 2.0f) << "\n";
    }
    return 0;
}
