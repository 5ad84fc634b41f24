#include "ofApp.h"

// Car physics, keyboard pushes and the motion and scoring stage.

void ofApp::applyCarDynamics(int) {}
void ofApp::applyKeyboardControl(int) {}
void ofApp::moveAndScoreCars() {}
void ofApp::moveAndScoreCar(int) {}
