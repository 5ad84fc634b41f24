/*
 * Prepares the application. The first call alone stores the default parameters and a ten-point
 * default track. Every call builds a new population of 200 genomes from a prototype with 9 inputs
 * and 2 outputs, sets 200 cars at the start, and rebuilds the track mesh, camera and panel. A "Set
 * values" press calls setup again, so the parameters and track in force are kept while the
 * population, cars, best score and keys start over.
 */
#include <algorithm>
#include <iostream>

#include "ofApp.h"

// Set-up: defaults, default track, population, cars, mesh, camera and panel.

namespace {

// The texts the nine parameter fields start with at every set-up, whatever
// values are in force (plain pointers: no object to construct at start-up).
constexpr const char* initialParameterTexts[9] = {"0.01", "1.5", "0.2", "0.0009", "0.8",
                                                  "0.04", "4.0", "3000", "5"};

}  // namespace

void ofApp::setup() {
    running = false;

    // The defaults are stored only once, so a later set-up keeps the values a "Set values" press
    // has just stored, and keeps the current track.
    if (firstSetup) {
        rotationSpeed = 0.01f;
        rotationMaxSpeed = 1.5f;
        rotationDeterioration = 0.2f;
        speedIncrement = 0.0009f;
        speedMax = 0.8f;
        speedDeterioration = 0.04f;
        speedRatio = 4.0f;
        maxLifeSpan = 2000;
        trackWidth = 25.0f;
        driftStrength = 5;

        // The counter is set only here; a later set-up leaves it as it is, and update refills it
        // from maxLifeSpan once no genome is alive.
        lifetimeLeft = maxLifeSpan;

        // Default track; the two borders are filled point by point, alternating.
        const ofVec3f left[10] = {{10, 10, 10},  {10, 20, 10},   {15, 40, 10},   {10, 100, 10},
                                  {-10, 90, 10}, {-20, 80, 10},  {-90, -10, 10}, {-30, -100, 10},
                                  {-15, -90, 10}, {10, 10, 10}};
        // The tenth point repeats the first, which closes each border; drawTrack depends on this.
        const ofVec3f right[10] = {{45, -10, 10},  {60, 20, 10},    {70, 40, 10},    {80, 120, 10},
                                   {-40, 130, 10}, {-55, 100, 10},  {-175, -10, 10}, {-62, -150, 10},
                                   {10, -150, 10}, {45, -10, 10}};
        leftBorder.clear();
        rightBorder.clear();
        for (int i = 0; i < 10; ++i) {
            leftBorder.push_back(left[i]);
            rightBorder.push_back(right[i]);
        }

        firstSetup = false;
    }

    ofBackground(0.0f, 0.0f, 0.0f, 255.0f);

    // A fresh prototype each time: the population clones and mutates it.
    microNN prototype;
    prototype.init(9, 2);
    prototype.addLayer(4);
    prototype.build(2, -0.001f, 0.001f);
    // There are 200 genomes to match the 200 cars built below, because genome i drives car i.
    neat.init(200, prototype, 1.0f, 0.0f, 10);

    const car defaultCar;
    cars.clear();
    for (int i = 0; i < 200; ++i) {
        cars.push_back(defaultCar);
        // resetCar needs both borders to have at least two points. On the default track it places
        // the car at (27.5, 0, 10), the midpoint of the first left point and the first right
        // point.
        resetCar(i);
    }

    distanceScale = 4.0f;
    maxScore = 0;
    crashDistance = 10.1f;

    // The mesh is built after the borders are in place, because it reads both of them.
    trackMesh = buildTrackMesh();

    keyRight = false;
    keyLeft = false;
    keyBackward = false;
    keyForward = false;

    camera.setPosition(0.0f, 0.0f, cameraDistance);
    camera.lookAt(glm::vec3(0.0f, 0.0f, 0.0f));

    panel.setup("Quillmoor", "Configuration System", 700, 320);
    std::array<std::string, 10> texts;
    for (int i = 0; i < 9; ++i) {
        texts[i] = initialParameterTexts[i];
    }
    // "Track width" shows the width in force, while the nine fields above show their initial
    // texts.
    texts[9] = std::to_string(trackWidth);
    addPanelControls(texts);
}

void ofApp::addPanelControls(const std::array<std::string, 10>& texts) {
    // Read once, before any control is added, so every button and toggle gets the default size in
    // force now.
    const float w = ofxBaseGui::getDefaultWidth();
    const float h = ofxBaseGui::getDefaultHeight();
    panel.add(rotationSpeedField.setup("Rotation speed", texts[0]));
    panel.add(rotationMaxSpeedField.setup("Rotation maximum speed", texts[1]));
    panel.add(rotationDeteriorationField.setup("Rotation deterioration speed", texts[2]));
    panel.add(speedIncrementField.setup("Speed increment", texts[3]));
    panel.add(speedMaxField.setup("Speed maximum", texts[4]));
    panel.add(speedDeteriorationField.setup("Speed deterioration", texts[5]));
    panel.add(speedRatioField.setup("Speed ratio forward backward", texts[6]));
    panel.add(maxLifeSpanField.setup("Max generation life span", texts[7]));
    panel.add(driftStrengthField.setup("Drift strength", texts[8]));
    panel.add(setValuesButton.setup("Set values", w, h));
    panel.add(drawTrackToggle.setup("Draw track", false, w, h));
    panel.add(trackWidthField.setup("Track width", texts[9]));
    panel.add(runToggle.setup("Run!", false, w, h));
}

ofMesh ofApp::buildTrackMesh() {
    ofMesh mesh;
    const int n = static_cast<int>(leftBorder.size());
    // Both borders always have the same length; should they not, stop at the
    // shorter one rather than read past it.
    const int m = std::min(n, static_cast<int>(rightBorder.size()));
    if (m != n) {
        std::cerr << "buildTrackMesh: borders of " << n << " and " << rightBorder.size()
                  << " points; meshing the first " << m << "\n";
    }
    // Each border segment adds two triangles. The ten default points give 9 quads, which is 54
    // vertices.
    for (int i = 0; i < m - 1; ++i) {
        mesh.addVertex(leftBorder[i]);
        mesh.addVertex(leftBorder[i + 1]);
        mesh.addVertex(rightBorder[i]);
        mesh.addVertex(leftBorder[i + 1]);
        mesh.addVertex(rightBorder[i + 1]);
        mesh.addVertex(rightBorder[i]);
    }
    return mesh;
}
