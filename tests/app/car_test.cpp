/*
 * Tests resetCar on the fixture's app. A reset car sits at the start position and takes a heading
 * derived from the borders' first two points. It gets one history copy of that heading per unit of
 * drift strength, keeps its speed, turn rate and sensor hits, and restarts its score at 100. A bad
 * index or a track too short is reported on stderr and changes no car.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "setUpApp.h"

using carResetTest = setUpAppTest;

TEST_F(carResetTest, defaultTrackStartAndHeading) {
    const car& c = app->cars[0];
    EXPECT_EQ(c.startPosition, ofVec3f(27.5f, 0.0f, 10.0f));
    EXPECT_EQ(c.position, c.startPosition);
    EXPECT_EQ(c.previousPosition, c.startPosition);
    // h = (15, 40, 0); |h| is the float square root of 1825.
    const float length = std::sqrt(1825.0f);
    // Exact equality holds because getNormalized divides each component by that same float length.
    EXPECT_EQ(c.direction, ofVec3f(15.0f / length, 40.0f / length, 0.0f));
    EXPECT_NEAR(c.direction.x, 0.35112, 1e-5);
    EXPECT_NEAR(c.direction.y, 0.93633, 1e-5);
    for (const ofVec3f& heading : c.directionHistory) {
        EXPECT_EQ(heading, c.direction);
    }
}

TEST_F(carResetTest, historyHoldsDriftStrengthCopiesAndNoneBelowOne) {
    const struct {
        int drift;
        size_t entries;
    } cases[] = {{5, 5}, {1, 1}, {0, 0}, {-3, 0}};
    for (const auto& tc : cases) {
        app->driftStrength = tc.drift;
        // Nine stale entries go in first, so each case checks that resetCar replaces the history
        // rather than appending to it.
        app->cars[7].directionHistory.assign(9, ofVec3f(1, 1, 1));
        app->resetCar(7);
        EXPECT_EQ(app->cars[7].directionHistory.size(), tc.entries) << "drift " << tc.drift;
        for (const ofVec3f& heading : app->cars[7].directionHistory) {
            EXPECT_EQ(heading, app->cars[7].direction);
        }
    }
}

TEST_F(carResetTest, resetKeepsSpeedTurnRateAndSensorHits) {
    car& c = app->cars[3];
    c.speed = 0.5f;
    c.rotation = -1.0f;
    c.score = -300.0f;
    c.position = {1, 2, 10};
    c.previousPosition = {0, 2, 10};
    c.direction = {1, 0, 0};
    c.sensorHits = {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 5, 0}, {6, 6, 0}};
    const std::vector<ofVec3f> hits = c.sensorHits;

    app->resetCar(3);

    EXPECT_EQ(c.speed, 0.5f);
    EXPECT_EQ(c.rotation, -1.0f);
    // The score of -300 is replaced by 100, while speed, rotation and hits come through untouched.
    EXPECT_EQ(c.score, 100.0f);
    EXPECT_EQ(c.sensorHits, hits);
    EXPECT_EQ(c.position, ofVec3f(27.5f, 0.0f, 10.0f));
    EXPECT_EQ(c.previousPosition, c.position);
    EXPECT_EQ(c.direction, app->cars[0].direction);
}

TEST_F(carResetTest, degenerateStartSegmentGivesZeroHeading) {
    // Point 1 of each border repeats point 0 (by sum): h is the zero vector.
    app->leftBorder = {{0, 0, 10}, {10, 0, 10}, {5, 5, 10}};
    app->rightBorder = {{10, 0, 0}, {0, 0, 0}, {5, 5, 0}};
    app->resetCar(0);
    const car& c = app->cars[0];
    // The start lies midway between point 0 of each border: ((0 + 10) / 2, 0, (10 + 0) / 2) is (5,
    // 0, 5).
    EXPECT_EQ(c.position, ofVec3f(5.0f, 0.0f, 5.0f));
    EXPECT_EQ(c.direction, ofVec3f(0.0f, 0.0f, 0.0f));
    ASSERT_EQ(c.directionHistory.size(), 5u);
    EXPECT_EQ(c.directionHistory[4], ofVec3f(0.0f, 0.0f, 0.0f));
}

TEST_F(carResetTest, invalidIndexOrTrackIsRefusedWithoutTouchingCars) {
    const car before = app->cars[0];
    testing::internal::CaptureStderr();
    app->resetCar(-1);
    // 200 is one past the last of the 200 cars.
    app->resetCar(200);
    // A left border of one point leaves no start segment, so this reset is refused too.
    app->leftBorder.resize(1);
    app->resetCar(0);
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("resetCar"), std::string::npos);
    EXPECT_EQ(app->cars.size(), 200u);
    EXPECT_EQ(app->cars[0].position, before.position);
    EXPECT_EQ(app->cars[0].directionHistory.size(), before.directionHistory.size());
}
