#include <iostream>

#include "ofApp.h"

// Sketching a track with the mouse and turning the sketch into two borders.

void ofApp::mouseReleased(int x, int y, int button) {
    if (!drawTrackToggle) {
        return;
    }
    if (button == 0) {
        trackPoints.push_back(ofVec3f(static_cast<float>(x), static_cast<float>(y), 10.0f));
    } else if (button == 2 && !trackPoints.empty()) {
        trackPoints.pop_back();
    }
}

// The sketch as an open polyline in window pixels, then the panel.
void ofApp::drawSketchView() {
    trackEditing = true;
    ofSetColor(ofColor::white);
    for (std::size_t i = 0; i + 1 < trackPoints.size(); i++) {
        ofDrawLine(trackPoints[i], trackPoints[i + 1]);
    }
    drawPanelOverScene();
}

bool ofApp::convertSketchToTrack() {
    trackEditing = false;
    const int n = static_cast<int>(trackPoints.size());
    if (n < 3) {
        return false;
    }

    // A width that does not convert falls back to the last one that did.
    float w = trackWidth;
    const std::string& widthText = trackWidthField;
    if (const char* problem = floatTextProblem(widthText, w)) {
        std::cerr << "\"Track width\" holds \"" << widthText << "\", " << problem << "; the track is built "
                  << std::to_string(trackWidth) << " wide" << std::endl;
    }

    leftBorder.clear();
    rightBorder.clear();

    float sumX = 0.0f;
    float sumY = 0.0f;
    for (const ofVec3f& p : trackPoints) {
        sumX += p.x;
        sumY += p.y;
    }
    const float cx = sumX / static_cast<float>(n);
    const float cy = sumY / static_cast<float>(n);

    // Centred on the mean, y turned upward, one world unit for two pixels.
    const float h = static_cast<float>(ofGetHeight());
    for (const ofVec3f& p : trackPoints) {
        leftBorder.push_back(ofVec3f((p.x - cx) / 2.0f, ((h - p.y) - (h - cy)) / 2.0f, 10.0f));
    }

    // The second border stands w to the right of each vertex's outgoing edge.
    for (int e = 0; e < n; e++) {
        const ofVec3f a = leftBorder[e];
        const ofVec3f b = leftBorder[e + 1 < n ? e + 1 : 0];
        ofVec2f d(b.x - a.x, b.y - a.y);
        const float length = d.length();
        d = length > 0.0f ? ofVec2f(d.x / length, d.y / length) : ofVec2f(0.0f, 0.0f);
        const ofVec2f m(d.y, -d.x);
        rightBorder.push_back(ofVec3f(a.x + m.x * w, a.y + m.y * w, 0.0f));
    }

    const ofVec3f firstLeft = leftBorder[0];
    const ofVec3f firstRight = rightBorder[0];
    leftBorder.push_back(firstLeft);
    rightBorder.push_back(firstRight);

    setup();
    return true;
}
