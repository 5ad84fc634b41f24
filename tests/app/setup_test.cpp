/*
 * Checks the state of an application before and after setup: the zero state of a value-initialised
 * app, the defaults and default track laid by the first setup, the 200 genomes and cars it
 * creates, and the background, camera, track mesh and control panel. Most tests use the
 * setUpAppTest fixture, whose app has already run setup once; the restart test changes every kind
 * of state, calls setup again and sorts what is kept from what is reset. defaultWidthGuard
 * restores the panel kit's global default width, so a test that changes it leaves the tests after
 * it unaffected.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capturedCout.h"
#include "ofAppTestAccess.h"
#include "setUpApp.h"

namespace {

// The field converts to its current text; the cast reads that text without changing it.
std::string textOf(const ofxInputField<std::string>& field) { return static_cast<const std::string&>(field); }

// Ten points each, the last repeating the first, so each border has nine segments.
const std::vector<ofVec3f> defaultLeft = {{10, 10, 10},  {10, 20, 10},   {15, 40, 10},   {10, 100, 10},
                                          {-10, 90, 10}, {-20, 80, 10},  {-90, -10, 10}, {-30, -100, 10},
                                          {-15, -90, 10}, {10, 10, 10}};
const std::vector<ofVec3f> defaultRight = {{45, -10, 10},  {60, 20, 10},    {70, 40, 10},    {80, 120, 10},
                                           {-40, 130, 10}, {-55, 100, 10},  {-175, -10, 10}, {-62, -150, 10},
                                           {10, -150, 10}, {45, -10, 10}};

// A drawn track: four points a border, the second border at z 0.
void putDrawnTrack(ofApp& app) {
    // The first points (0, 0, 10) and (20, 0, 0) average to (10, 0, 5), the start expected after
    // the restart.
    app.leftBorder = {{0, 0, 10}, {0, 40, 10}, {40, 40, 10}, {0, 0, 10}};
    app.rightBorder = {{20, 0, 0}, {20, 30, 0}, {30, 30, 0}, {20, 0, 0}};
}

// Restores the kit's default control width for the tests that follow.
struct defaultWidthGuard {
    float saved = ofxBaseGui::getDefaultWidth();  // width in force before the test
    // Runs when the guard goes out of scope, even when an assertion has ended the test early.
    ~defaultWidthGuard() { ofxBaseGui::setDefaultWidth(saved); }
};

}  // namespace

TEST(appConstruction, valueInitialisedAppHasZeroParametersAndItsThreeInitialValues) {
    // makeApp gives an app that has not run setup: numeric parameters are zero, the containers are
    // empty, firstSetup is true and cameraDistance is already 300.
    auto app = makeApp();
    EXPECT_TRUE(app->firstSetup);
    EXPECT_FALSE(app->trackEditing);
    EXPECT_EQ(app->cameraDistance, 300.0f);
    EXPECT_FALSE(app->running);
    for (float value : {app->rotationSpeed, app->rotationMaxSpeed, app->rotationDeterioration, app->speedIncrement,
                        app->speedMax, app->speedDeterioration, app->speedRatio, app->trackWidth,
                        app->distanceScale, app->crashDistance}) {
        EXPECT_EQ(value, 0.0f);
    }
    EXPECT_EQ(app->maxLifeSpan, 0);
    EXPECT_EQ(app->driftStrength, 0);
    EXPECT_EQ(app->maxScore, 0);
    EXPECT_EQ(app->lifetimeLeft, 0);
    EXPECT_TRUE(app->cars.empty());
    EXPECT_TRUE(app->leftBorder.empty());
    EXPECT_TRUE(app->trackPoints.empty());
    EXPECT_EQ(app->neat.size(), 0);
}

TEST_F(setUpAppTest, firstSetupAppliesTheDefaults) {
    EXPECT_FALSE(app->firstSetup);
    EXPECT_FALSE(app->running);
    EXPECT_EQ(app->rotationSpeed, 0.01f);
    EXPECT_EQ(app->rotationMaxSpeed, 1.5f);
    EXPECT_EQ(app->rotationDeterioration, 0.2f);
    EXPECT_EQ(app->speedIncrement, 0.0009f);
    EXPECT_EQ(app->speedMax, 0.8f);
    EXPECT_EQ(app->speedDeterioration, 0.04f);
    EXPECT_EQ(app->speedRatio, 4.0f);
    EXPECT_EQ(app->trackWidth, 25.0f);
    EXPECT_EQ(app->maxLifeSpan, 2000);
    EXPECT_EQ(app->driftStrength, 5);
    // The clock starts at maxLifeSpan, 2000.
    EXPECT_EQ(app->lifetimeLeft, 2000);
    EXPECT_EQ(app->distanceScale, 4.0f);
    EXPECT_EQ(app->maxScore, 0);
    EXPECT_EQ(app->crashDistance, 10.1f);
    EXPECT_FALSE(app->keyForward || app->keyBackward || app->keyLeft || app->keyRight);
    EXPECT_EQ(app->cameraDistance, 300.0f);
    EXPECT_TRUE(app->trackPoints.empty());
    EXPECT_FALSE(app->trackEditing);
}

TEST_F(setUpAppTest, firstSetupLaysTheDefaultTrack) {
    EXPECT_EQ(app->leftBorder, defaultLeft);
    EXPECT_EQ(app->rightBorder, defaultRight);
}

TEST_F(setUpAppTest, populationAndCarsCorrespondAndStandOnTheStart) {
    ASSERT_EQ(app->neat.size(), 200);
    EXPECT_EQ(app->neat.aliveCount(), 200);
    EXPECT_EQ(app->neat.getGeneration(), 0);
    EXPECT_EQ(app->neat.minFitness, 0.0f);
    // 44 weights are 9 * 4 + 4 * 2, one for each pair of nodes in neighbouring layers; the weights
    // come out within 0.501 of zero.
    for (const microNN& genome : app->neat.population) {
        EXPECT_EQ(genome.layers, (std::vector<int>{9, 4, 2}));
        EXPECT_EQ(genome.fitness, 10.0f);
        int weights = 0;
        for (const auto& source : genome.weights) {
            for (const auto& target : source.second) {
                ++weights;
                // Prototype within 0.001, then one mutation of at most 0.5.
                EXPECT_LE(target.second, 0.501f);
                EXPECT_GE(target.second, -0.501f);
            }
        }
        EXPECT_EQ(weights, 44);
    }
    ASSERT_EQ(app->cars.size(), 200u);
    for (const car& c : app->cars) {
        // The start is the mean of the borders' first points: (10, 10, 10) and (45, -10, 10) give
        // (27.5, 0, 10); the history holds five entries, the default drift strength.
        EXPECT_EQ(c.position, ofVec3f(27.5f, 0.0f, 10.0f));
        EXPECT_EQ(c.previousPosition, c.position);
        EXPECT_EQ(c.directionHistory.size(), 5u);
        EXPECT_EQ(c.score, 100.0f);
        EXPECT_EQ(c.speed, 0.0f);
        EXPECT_EQ(c.rotation, 0.0f);
        EXPECT_TRUE(c.sensorHits.empty());
    }
}

TEST_F(setUpAppTest, backgroundIsOpaqueBlackAndCameraLooksFromTheZAxis) {
    EXPECT_EQ(ofGetBackgroundColor(), ofColor(0, 0, 0, 255));
    EXPECT_EQ(app->camera.getPosition(), glm::vec3(0.0f, 0.0f, 300.0f));

    // setup brings back the opaque black background after it was turned red and puts the camera on
    // the z axis at cameraDistance, which it keeps even when negative.
    ofBackground(ofColor::red);
    app->cameraDistance = -40.0f;
    app->setup();
    EXPECT_EQ(ofGetBackgroundColor(), ofColor(0, 0, 0, 255));
    EXPECT_EQ(app->camera.getPosition(), glm::vec3(0.0f, 0.0f, -40.0f));
    EXPECT_EQ(app->cameraDistance, -40.0f);
}

TEST_F(setUpAppTest, meshHasTwoTrianglesPerSegmentInVertexOrder) {
    const std::vector<glm::vec3>& vertices = app->trackMesh.getVertices();
    // Nine segments of two triangles each: 9 * 6 = 54 vertices.
    ASSERT_EQ(vertices.size(), 54u);
    for (size_t i = 0; i + 1 < defaultLeft.size(); ++i) {
        // Left i, left i + 1, right i, then left i + 1, right i + 1, right i.
        const glm::vec3 expected[6] = {defaultLeft[i],     defaultLeft[i + 1], defaultRight[i],
                                       defaultLeft[i + 1], defaultRight[i + 1], defaultRight[i]};
        for (size_t v = 0; v < 6; ++v) {
            EXPECT_EQ(vertices[6 * i + v], expected[v]) << "segment " << i << " vertex " << v;
        }
    }
}

TEST_F(setUpAppTest, meshOfShortOrUnequalBordersNeverReadsPastAList) {
    // One point per border forms no segment, and neither do two empty borders, so both meshes have
    // no vertices.
    app->leftBorder = {{1, 2, 3}};
    app->rightBorder = {{4, 5, 6}};
    EXPECT_EQ(app->buildTrackMesh().getNumVertices(), 0u);
    app->leftBorder.clear();
    app->rightBorder.clear();
    EXPECT_EQ(app->buildTrackMesh().getNumVertices(), 0u);
    // Unequal lengths do not arise; the shorter border bounds the mesh.
    app->leftBorder = defaultLeft;
    app->rightBorder = {defaultRight[0], defaultRight[1], defaultRight[2]};
    testing::internal::CaptureStderr();
    // Three right points allow two segments, 2 * 6 = 12 vertices, and the mismatch is reported on
    // stderr under the method's name.
    EXPECT_EQ(app->buildTrackMesh().getNumVertices(), 12u);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("buildTrackMesh"), std::string::npos);
}

TEST_F(setUpAppTest, panelHoldsTheThirteenControlsInOrderWithTheirInitialTexts) {
    EXPECT_EQ(app->panel.getName(), "Quillmoor");
    EXPECT_EQ(app->panel.getX(), 700.0f);
    EXPECT_EQ(app->panel.getY(), 320.0f);

    // getControls lists the controls in the order they were added.
    const std::vector<ofxBaseGui*> expected = {
        &app->rotationSpeedField,   &app->rotationMaxSpeedField, &app->rotationDeteriorationField,
        &app->speedIncrementField,  &app->speedMaxField,         &app->speedDeteriorationField,
        &app->speedRatioField,      &app->maxLifeSpanField,      &app->driftStrengthField,
        &app->setValuesButton,      &app->drawTrackToggle,       &app->trackWidthField,
        &app->runToggle};
    EXPECT_EQ(app->panel.getControls(), expected);

    const char* labels[13] = {"Rotation speed",  "Rotation maximum speed", "Rotation deterioration speed",
                              "Speed increment", "Speed maximum",          "Speed deterioration",
                              "Speed ratio forward backward", "Max generation life span", "Drift strength",
                              "Set values", "Draw track", "Track width", "Run!"};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i]->getName(), labels[i]);
        // Every control takes the panel's width and the kit's default height.
        EXPECT_EQ(expected[i]->getWidth(), app->panel.getWidth()) << labels[i];
        EXPECT_EQ(expected[i]->getHeight(), ofxBaseGui::getDefaultHeight()) << labels[i];
    }

    // The texts are the literals written when the panel is built, not formatted from the
    // parameters; the restart test shows that only the track width is printed from its current
    // float, with six decimals.
    EXPECT_EQ(textOf(app->rotationSpeedField), "0.01");
    EXPECT_EQ(textOf(app->rotationMaxSpeedField), "1.5");
    EXPECT_EQ(textOf(app->rotationDeteriorationField), "0.2");
    EXPECT_EQ(textOf(app->speedIncrementField), "0.0009");
    EXPECT_EQ(textOf(app->speedMaxField), "0.8");
    EXPECT_EQ(textOf(app->speedDeteriorationField), "0.04");
    EXPECT_EQ(textOf(app->speedRatioField), "4.0");
    EXPECT_EQ(textOf(app->maxLifeSpanField), "3000");
    EXPECT_EQ(textOf(app->driftStrengthField), "5");
    EXPECT_EQ(textOf(app->trackWidthField), "25.000000");
    EXPECT_FALSE(app->setValuesButton);
    EXPECT_FALSE(app->drawTrackToggle);
    EXPECT_FALSE(app->runToggle);
}

TEST_F(setUpAppTest, restartKeepsParametersClockTrackAndCameraButResetsTheRest) {
    // Changes every kind of state first: parameters, clock, camera, best score, keys, toggles, a
    // field's text, track points, the generation and the borders.
    app->rotationSpeed = 0.5f;
    app->speedMax = 2.0f;
    app->maxLifeSpan = 3000;
    app->driftStrength = 3;
    app->trackWidth = 12.5f;
    app->lifetimeLeft = 37;
    app->cameraDistance = 120.0f;
    app->maxScore = 55;
    app->keyForward = app->keyBackward = app->keyLeft = app->keyRight = true;
    app->runToggle = true;
    app->drawTrackToggle = true;
    app->running = true;
    app->rotationSpeedField = std::string("0.7");
    app->trackPoints = {{1, 2, 10}, {3, 4, 10}, {5, 6, 10}};
    {
        // capturedCout holds back the line that rebirth prints, within this block only.
        capturedCout rebirthLine;
        // A rebirth from the best five moves the population to generation 1, which setup is
        // expected to take back to 0.
        app->neat.rebirth(app->neat.selectBest(5), 2.8f);
    }
    ASSERT_EQ(app->neat.getGeneration(), 1);
    putDrawnTrack(*app);

    app->setup();

    EXPECT_EQ(app->rotationSpeed, 0.5f);
    EXPECT_EQ(app->speedMax, 2.0f);
    EXPECT_EQ(app->maxLifeSpan, 3000);
    EXPECT_EQ(app->driftStrength, 3);
    EXPECT_EQ(app->trackWidth, 12.5f);
    EXPECT_EQ(app->lifetimeLeft, 37);
    EXPECT_EQ(app->cameraDistance, 120.0f);
    EXPECT_EQ(app->trackPoints.size(), 3u);
    EXPECT_EQ(app->leftBorder.size(), 4u);
    // The kept four-point drawn borders give three segments, 18 vertices, so the mesh is rebuilt
    // from them.
    EXPECT_EQ(app->trackMesh.getNumVertices(), 18u);

    EXPECT_FALSE(app->running);
    EXPECT_EQ(app->maxScore, 0);
    EXPECT_FALSE(app->keyForward || app->keyBackward || app->keyLeft || app->keyRight);
    EXPECT_EQ(app->neat.getGeneration(), 0);
    EXPECT_EQ(app->neat.aliveCount(), 200);
    ASSERT_EQ(app->cars.size(), 200u);
    // Mean of the first points of the drawn borders: height 5.
    EXPECT_EQ(app->cars[199].position, ofVec3f(10.0f, 0.0f, 5.0f));
    // Three entries, because driftStrength was set to 3.
    EXPECT_EQ(app->cars[199].directionHistory.size(), 3u);

    // The panel shows the initial literals again, with the width in force.
    EXPECT_EQ(textOf(app->rotationSpeedField), "0.01");
    EXPECT_EQ(textOf(app->trackWidthField), "12.500000");
    EXPECT_FALSE(app->runToggle);
    EXPECT_FALSE(app->drawTrackToggle);
    EXPECT_EQ(app->panel.getControls().size(), 13u);
}

TEST_F(setUpAppTest, panelIsBuiltAtTheDefaultWidthInForce) {
    defaultWidthGuard guard;
    // The guard saved the width in force before this change, so the change is undone when the test
    // ends.
    ofxBaseGui::setDefaultWidth(300.0f);
    app->setup();
    EXPECT_EQ(app->panel.getWidth(), 300.0f);
    for (const ofxBaseGui* control : app->panel.getControls()) {
        EXPECT_EQ(control->getWidth(), 300.0f) << control->getName();
    }
}

TEST_F(setUpAppTest, panelControlsCanBeRebuiltWithTheValuesInForce) {
    app->runToggle = true;
    // Rebuilds the panel and then adds the controls, passing ten texts, one for each input field
    // in panel order; the button and toggles take none.
    app->panel.setup("Quillmoor", "Configuration System", 700, 320);
    ofAppTestAccess::addPanelControls(*app, {"0.010000", "1.500000", "0.200000", "0.000900", "0.800000", "0.040000",
                                             "4.000000", "3000", "5", "25.000000"});
    EXPECT_EQ(app->panel.getControls().size(), 13u);
    EXPECT_EQ(textOf(app->rotationSpeedField), "0.010000");
    EXPECT_EQ(textOf(app->maxLifeSpanField), "3000");
    EXPECT_EQ(textOf(app->driftStrengthField), "5");
    EXPECT_EQ(textOf(app->trackWidthField), "25.000000");
    // runToggle was set true before the rebuild and reads false after it.
    EXPECT_FALSE(app->runToggle);
}
