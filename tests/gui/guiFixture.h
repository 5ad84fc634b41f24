#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ofEvents.h"
#include "ofxGui.h"
#include "programPanel.h"

// What reached the application after the panel had its turn.
struct recordingApp : ofBaseApp {
    std::vector<std::string> events;  // one entry per handler call, e.g. "released 10 20 0"

    void keyPressed(int key) override { events.push_back("keyPressed " + std::to_string(key)); }
    void keyReleased(int key) override { events.push_back("keyReleased " + std::to_string(key)); }
    void mousePressed(int x, int y, int b) override { add("pressed", x, y, b); }
    void mouseReleased(int x, int y, int b) override { add("released", x, y, b); }
    void mouseDragged(int x, int y, int b) override { add("dragged", x, y, b); }
    void mouseMoved(int x, int y) override { add("moved", x, y, -1); }
    void mouseScrolled(int x, int y, float, float) override { add("scrolled", x, y, -1); }

    void add(const char* what, int x, int y, int b) {
        events.push_back(std::string(what) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
                         std::to_string(b));
    }
};

// The program's panel: 13 controls at (700, 320), as the application builds
// it, with the platform's events going first to the panel, then to app.
class guiTest : public ::testing::Test, protected programPanel {
protected:
    void SetUp() override {
        // The default size is global: every test starts from the kit's own.
        ofxBaseGui::setDefaultWidth(200.0f);
        ofxBaseGui::setDefaultHeight(18.0f);
        ofSetEventTarget(&app);
    }
    void TearDown() override {
        ofSetEventTarget(nullptr);
        ofClearExitRequest();
        ofxBaseGui::setDefaultWidth(200.0f);
        ofxBaseGui::setDefaultHeight(18.0f);
    }

    static float centreX(const ofxBaseGui& c) { return c.getX() + c.getWidth() / 2.0f; }
    static float centreY(const ofxBaseGui& c) { return c.getY() + c.getHeight() / 2.0f; }
    static void press(const ofxBaseGui& c) { ofNotifyMousePressed(centreX(c), centreY(c), 0); }
    static void release(const ofxBaseGui& c) { ofNotifyMouseReleased(centreX(c), centreY(c), 0); }
    static void click(const ofxBaseGui& c) {
        press(c);
        release(c);
    }
    static void clickAt(float x, float y) {
        ofNotifyMousePressed(x, y, 0);
        ofNotifyMouseReleased(x, y, 0);
    }
    static void type(const std::string& text) {
        for (char c : text) {
            ofNotifyKeyPressed(c);
            ofNotifyKeyReleased(c);
        }
    }
    static void key(int code) {
        ofNotifyKeyPressed(code);
        ofNotifyKeyReleased(code);
    }

    recordingApp app;  // receives what the panel leaves
};
