#include "ofApp.h"

// The frame step: modes, generation clock and the order of the stages.

void ofApp::update() {}
