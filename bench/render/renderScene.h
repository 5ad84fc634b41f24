#pragma once

#include <glm/vec3.hpp>

#include "ofCamera.h"
#include "ofGL.h"
#include "ofGraphics.h"

// A frame's worth of shapes as the program draws them: 4 texts in window
// pixels, then through the camera 200 cars, each a filled circle followed by
// 8 lines (1,600 lines in all), with the depth test on as from the second
// frame on. Circles and lines alternate, so this is the order that costs the
// most draw calls.
inline void submitRenderScene(ofCamera& camera) {
    glEnable(GL_DEPTH_TEST);
    ofSetColor(ofColor::white);
    ofDrawBitmapString("Quillmoor V0.2", 50, 50);
    ofDrawBitmapString("Max score: " + ofToString(1234), 50, 90);
    ofDrawBitmapString("Current generation: " + ofToString(17), 50, 110);
    ofDrawBitmapString("Current generation lifetime left: " + ofToString(1999), 50, 130);
    camera.begin();
    for (int c = 0; c < 200; ++c) {
        glm::vec3 p(static_cast<float>(c % 20) * 10.0f - 100.0f, static_cast<float>(c / 20) * 10.0f - 50.0f, 10.0f);
        ofSetColor(c % 3 ? ofColor::red : ofColor::azure);
        ofDrawCircle(p, 2.0f);
        ofSetLineWidth(100.0f);
        ofDrawLine(p, p + glm::vec3(8.0f, 0.0f, 0.0f));
        ofSetColor(ofColor::blue);
        for (int k = 0; k < 7; ++k) ofDrawLine(p, glm::vec3(p.x + 30.0f, p.y + 5.0f * static_cast<float>(k), 0.0f));
    }
    camera.end();
    glDisable(GL_DEPTH_TEST);
}

inline ofCamera renderSceneCamera() {
    ofCamera camera;
    camera.setPosition(0, 0, 300);
    camera.lookAt(glm::vec3(0, 0, 0));
    return camera;
}
