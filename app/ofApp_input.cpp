#include "ofApp.h"

// Keyboard, wheel and the handlers the application leaves empty.

namespace {
// Key codes of the four keys that push the cars.
constexpr int keyCodeForward = 'w';   // 119
constexpr int keyCodeBackward = 's';  // 115
constexpr int keyCodeLeft = 'a';      // 97
constexpr int keyCodeRight = 'd';     // 100
}  // namespace

void ofApp::keyPressed(int key) {
    if (key == keyCodeForward) keyForward = true;
    if (key == keyCodeBackward) keyBackward = true;
    if (key == keyCodeLeft) keyLeft = true;
    if (key == keyCodeRight) keyRight = true;
}

void ofApp::keyReleased(int key) {
    if (key == keyCodeForward) keyForward = false;
    if (key == keyCodeBackward) keyBackward = false;
    if (key == keyCodeLeft) keyLeft = false;
    if (key == keyCodeRight) keyRight = false;
}

// The camera slides along its axis and keeps the orientation set-up gave it.
void ofApp::mouseScrolled(int, int, float, float scrollY) {
    cameraDistance -= 10.0f * scrollY;
    camera.setPosition(0.0f, 0.0f, cameraDistance);
}

void ofApp::mouseMoved(int, int) {}
void ofApp::mouseDragged(int, int, int) {}
void ofApp::mousePressed(int, int, int) {}
void ofApp::mouseEntered(int, int) {}
void ofApp::mouseExited(int, int) {}
void ofApp::windowResized(int, int) {}
void ofApp::dragEvent(ofDragInfo) {}
void ofApp::gotMessage(ofMessage) {}
