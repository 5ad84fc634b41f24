#include "ofApp.h"

// Network driving: inputs, outputs, fitness and elimination.

void ofApp::driveCarsByNetwork() {}
