#include "ofApp.h"

// Start placement of a car.

void ofApp::resetCar(int) {}
