#include "ofApp.h"

// Set-up: defaults, default track, population, cars, mesh, camera and panel.

void ofApp::setup() {}
ofMesh ofApp::buildTrackMesh() { return {}; }
