#include "ofApp.h"

// Rendering of the status text, the cars, the sensor lines and the track.

void ofApp::draw() {}
void ofApp::drawTrack() {}
