#pragma once

#include <memory>

#include "ofApp.h"
#include "ofRenderer.h"

// One headless application, driven as the window would drive it: events go
// through the platform's entry points (so the panel sees them first), frames
// are update then draw.
class appDriver {
public:
    appDriver() : app(new ofApp()) {  // value-initialised, as main creates it
        // The kit's default width outlives an application: start each at 200.
        ofxBaseGui::setDefaultWidth(200.0f);
        ofSetEventTarget(app.get());
        app->setup();
    }
    ~appDriver() { ofSetEventTarget(nullptr); }
    appDriver(const appDriver&) = delete;
    appDriver& operator=(const appDriver&) = delete;

    ofApp& operator*() { return *app; }
    ofApp* operator->() { return app.get(); }

    // As the loop runs a frame; the renderer starts afresh, so it holds just
    // this frame's shapes.
    void frame() {
        ofGetRenderer().beginFrame();
        app->update();
        app->draw();
    }
    // A frame that tells whether it stepped the simulation and left the cars
    // as stepped: not paused for drawing, still running after update and draw
    // (neither restarted) and no new generation bred.
    bool steppingFrame() {
        ofGetRenderer().beginFrame();
        const int generation = app->neat.getGeneration();
        const bool paused = app->drawTrackToggle;
        app->update();
        const bool stepped = !paused && app->running && app->neat.getGeneration() == generation;
        app->draw();
        return stepped && app->running;
    }
    void frames(int count) {
        for (int i = 0; i < count; i++) frame();
    }

    static float centreX(const ofxBaseGui& control) { return control.getX() + control.getWidth() / 2.0f; }
    static float centreY(const ofxBaseGui& control) { return control.getY() + control.getHeight() / 2.0f; }

    // A full click on a control, between two frames.
    static void click(const ofxBaseGui& control) {
        ofNotifyMousePressed(centreX(control), centreY(control), 0);
        ofNotifyMouseReleased(centreX(control), centreY(control), 0);
    }
    // A press of "Set values" seen by one update, released after that frame.
    void pressSetValues() {
        ofNotifyMousePressed(centreX(app->setValuesButton), centreY(app->setValuesButton), 0);
        frame();
        ofNotifyMouseReleased(centreX(app->setValuesButton), centreY(app->setValuesButton), 0);
    }
    // A click in the window outside the panel, as the sketch takes it.
    static void clickWindow(float x, float y, int button = 0) {
        ofNotifyMousePressed(x, y, button);
        ofNotifyMouseReleased(x, y, button);
    }

private:
    std::unique_ptr<ofApp> app;  // the application under test
};
