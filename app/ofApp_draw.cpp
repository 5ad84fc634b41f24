#include "ofApp.h"

// Rendering of the status text, the cars, the sensor lines and the track.

void ofApp::draw() {
    // The track editor's view replaces the scene while sketching.
    if (drawTrackToggle) {
        drawSketchView();
        return;
    }
    // The first frame after sketching turns the sketch into the track.
    if (trackEditing && !convertSketchToTrack()) {
        return;
    }

    drawStatusText();
    camera.begin();
    drawCars();
    drawTrack();
    camera.end();
    drawPanelOverScene();
}

void ofApp::drawStatusText() {
    ofSetColor(ofColor::white);
    ofDrawBitmapString("Quillmoor V0.2", 50.0f, 50.0f);
    ofDrawBitmapString("Max score: " + ofToString(maxScore), 50.0f, 90.0f);
    ofDrawBitmapString("Current generation: " + ofToString(neat.getGeneration()), 50.0f, 110.0f);
    ofDrawBitmapString("Current generation lifetime left: " + ofToString(lifetimeLeft), 50.0f, 130.0f);
}

void ofApp::drawCars() {
    for (int c = 0; c < static_cast<int>(cars.size()); c++) {
        const car& drawn = cars[c];
        const bool alive = neat.isAlive(c);
        ofSetColor(alive ? ofColor::red : ofColor::azure);
        ofDrawCircle(drawn.position, 2.0f);
        ofSetLineWidth(100.0f);
        ofDrawLine(drawn.position, drawn.position + drawn.direction * 8.0f);
        ofSetColor(ofColor::blue);
        // A dead car keeps its last hits but shows none.
        if (alive) {
            for (const ofVec3f& hit : drawn.sensorHits) {
                ofDrawLine(drawn.position, hit);
            }
        }
    }
}

// Both borders are closed polylines already, so no closing line is added.
void ofApp::drawTrack() {
    ofSetColor(ofColor::green);
    for (std::size_t i = 0; i + 1 < leftBorder.size(); i++) {
        ofDrawLine(leftBorder[i], leftBorder[i + 1]);
    }
    for (std::size_t i = 0; i + 1 < rightBorder.size(); i++) {
        ofDrawLine(rightBorder[i], rightBorder[i + 1]);
    }
}

// Drawn last with the depth test off, so nothing of the scene hides it.
void ofApp::drawPanelOverScene() {
    glDisable(GL_DEPTH_TEST);
    panel.draw();
    glEnable(GL_DEPTH_TEST);
}
