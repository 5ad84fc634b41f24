#include "ofApp.h"

// Sensor rays, segment crossings and the crash test.

ofVec2f ofApp::lineIntersection(ofVec2f, ofVec2f, ofVec2f, ofVec2f) { return {}; }
bool ofApp::isInSegmentBox(ofVec2f, ofVec2f, ofVec2f) { return false; }
void ofApp::senseAndCrashTest() {}
void ofApp::senseCar(int) {}
