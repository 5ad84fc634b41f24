#include <iostream>

#include "ofApp.h"

int main() {
    std::cout << "test";
    ofGLFWWindowSettings settings;
    settings.setGLVersion(3, 3);
    settings.setSize(1024, 768);
    ofCreateWindow(settings);
    // Value-initialised: every field without an initialiser starts at zero.
    ofRunApp(new ofApp());
    return 0;
}
