#include "ofApp.h"

// Sketching a track with the mouse and turning the sketch into two borders.

void ofApp::mouseReleased(int, int, int) {}
