#include "ofGraphics.h"

#include <algorithm>
#include <set>

#include "ofGL.h"
#include "ofRenderer.h"

namespace {

ofColor background{0, 0, 0, 255};      // what each frame is cleared to
ofColor current{255, 255, 255, 255};   // colour of the next shapes
float lineWidth = 1.0f;                // recorded only: lines are 1 pixel wide
std::set<GLenum> otherCapabilities;    // capabilities besides the depth test switched on

float channel(int v) { return static_cast<float>(std::clamp(v, 0, 255)); }

}  // namespace

void ofBackground(const ofColor& colour) { background = colour; }
void ofBackground(float r, float g, float b, float a) { background = ofColor(r, g, b, a); }
ofColor ofGetBackgroundColor() { return background; }

void ofSetColor(const ofColor& colour) { current = colour; }
void ofSetColor(int r, int g, int b, int a) { current = ofColor(channel(r), channel(g), channel(b), channel(a)); }
ofColor ofGetCurrentColor() { return current; }

void ofSetLineWidth(float width) { lineWidth = width; }
float ofGetLineWidth() { return lineWidth; }

void ofDrawLine(const glm::vec3& from, const glm::vec3& to) { ofGetRenderer().addLine(from, to, current); }

void ofDrawLine(float x1, float y1, float x2, float y2) {
    ofGetRenderer().addLine({x1, y1, 0.0f}, {x2, y2, 0.0f}, current);
}

void ofDrawCircle(const glm::vec3& centre, float radius) { ofGetRenderer().addCircle(centre, radius, current); }
void ofDrawCircle(float x, float y, float radius) { ofGetRenderer().addCircle({x, y, 0.0f}, radius, current); }

void ofDrawRectangle(float x, float y, float width, float height) {
    ofGetRenderer().addRectangle(x, y, width, height, current);
}

void ofDrawBitmapString(const std::string& text, float x, float y) {
    ofGetRenderer().addText(text.data(), text.size(), x, y, current);
}

int ofGetWidth() { return ofGetRenderer().getWidth(); }
int ofGetHeight() { return ofGetRenderer().getHeight(); }

std::string ofToString(int value) { return std::to_string(value); }

// The depth test is part of every draw command, so a switch lands exactly
// between the shapes it separates. Anything else is OpenGL state the batch
// knows nothing of: what is pending is drawn first, then the state changes.
static void switchCapability(GLenum capability, bool on) {
    ofRenderer& r = ofGetRenderer();
    if (capability == GL_DEPTH_TEST) {
        r.setDepthTest(on);
        return;
    }
    r.flush();
    if (on) {
        otherCapabilities.insert(capability);
        if (r.hasGL()) (glEnable)(capability);
    } else {
        otherCapabilities.erase(capability);
        if (r.hasGL()) (glDisable)(capability);
    }
}

void ofRendererEnable(GLenum capability) { switchCapability(capability, true); }
void ofRendererDisable(GLenum capability) { switchCapability(capability, false); }

bool ofRendererIsEnabled(GLenum capability) {
    if (capability == GL_DEPTH_TEST) return ofGetRenderer().getDepthTest();
    return otherCapabilities.count(capability) != 0;
}
