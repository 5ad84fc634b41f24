/*
 * Checks the per-frame car physics and scoring of an application set up with its defaults, mostly
 * on car 0. Tests either call applyCarDynamics or applyKeyboardControl directly, or run whole
 * frames through the test access hooks, which move the car, apply held keys and score it. The
 * fixture's place helper fixes the last frame's move, from which the turn-rate factor is taken, so
 * each dynamics result can be traced to exact numbers. The scoring tests set score, speed,
 * position and heading history by hand before a single frame and compare exact floats.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ofAppTestAccess.h"
#include "setUpApp.h"

namespace {

// Physics and motion on car 0 of a set-up application, defaults in force.
class physicsTest : public setUpAppTest {
protected:
    // Bound once when the fixture is built, so every test and every place call acts on the same
    // element of cars.
    car& c = app->cars[0];  // the car under test

    // Puts the car at (0, 0, 10) having moved `lastMove` along +x in the last
    // frame, so the turn-rate factor is lastMove * 4.
    void place(float lastMove, float speed, float rotation) {
        // A lastMove of 0.25 gives factor 1, 0.5 gives factor 2 and 0 gives factor 0, because
        // previousPosition sits at the origin of x.
        c.position = {lastMove, 0.0f, 10.0f};
        c.previousPosition = {0.0f, 0.0f, 10.0f};
        c.speed = speed;
        c.rotation = rotation;
    }
    // Moves and scores car 0 alone, unlike moveAndScoreCars, which runs the whole population.
    void moveAndScore() { ofAppTestAccess::moveAndScoreCar(*app, 0); }
};

}  // namespace

TEST_F(physicsTest, decaysTowardZeroWithoutCrossingIt) {
    // The defaults take 0.04 off the speed and 0.2 off the rotation per step, toward zero: 0.5
    // becomes 0.46 and -0.1 becomes -0.06, while 0.03 and 0.1 are smaller than one step and land
    // on 0 instead of changing sign.
    const struct {
        float speed, rotation, expectedSpeed, expectedRotation;
    } cases[] = {
        {0.03f, 0.1f, 0.0f, 0.0f},                    // both stop at 0, not past it
        {-0.03f, -0.1f, 0.0f, 0.0f},
        {0.5f, 1.0f, 0.5f - 0.04f, 1.0f - 0.2f},
        {-0.1f, -1.0f, -0.1f + 0.04f, -1.0f + 0.2f},
        {0.0f, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& tc : cases) {
        place(0.25f, tc.speed, tc.rotation);  // factor exactly 1
        app->applyCarDynamics(0);
        EXPECT_EQ(c.speed, tc.expectedSpeed) << tc.speed;
        EXPECT_EQ(c.rotation, tc.expectedRotation) << tc.rotation;
    }
}

TEST_F(physicsTest, boundsAreStrictSoValuesOnTheBoundStay) {
    // Deterioration is switched off so only the clamping acts on the values.
    app->speedDeterioration = 0.0f;
    app->rotationDeterioration = 0.0f;
    // The reverse bound is speedMax divided by speedRatio, 0.8 / 4, and the rotation is held
    // within plus or minus rotationMaxSpeed, 1.5.
    const float reverse = -0.8f / 4.0f;
    const struct {
        float speed, rotation, expectedSpeed, expectedRotation;
    } cases[] = {
        {0.8f, 1.5f, 0.8f, 1.5f},
        {reverse, -1.5f, reverse, -1.5f},
        {0.9f, 2.0f, 0.8f, 1.5f},
        {-0.3f, -2.0f, reverse, -1.5f},
    };
    // A value exactly on a bound is kept; 0.9 and -0.3 fall back to 0.8 and -0.2, and 2.0 and -2.0
    // fall back to 1.5 and -1.5.
    for (const auto& tc : cases) {
        place(0.25f, tc.speed, tc.rotation);
        app->applyCarDynamics(0);
        EXPECT_EQ(c.speed, tc.expectedSpeed) << tc.speed;
        EXPECT_EQ(c.rotation, tc.expectedRotation) << tc.rotation;
    }
    // Pins that the float division gives exactly -0.2f, so the exact comparisons above hold
    // against that literal.
    EXPECT_EQ(reverse, -0.2f);
}

TEST_F(physicsTest, turnRateScalesWithTheLastMove) {
    // The rotation is scaled by the factor before the 0.2 deterioration: factor 0 turns 1.0 into
    // 0, and the deterioration cannot push it below zero.
    place(0.0f, 0.0f, 1.0f);
    app->applyCarDynamics(0);
    EXPECT_EQ(c.rotation, 0.0f);  // a standing car loses its whole turn rate

    place(0.5f, 0.0f, 0.3f);  // factor 2
    app->applyCarDynamics(0);
    // 0.3 doubled to 0.6, less the 0.2 deterioration, gives 0.4.
    EXPECT_EQ(c.rotation, 0.3f * 2.0f - 0.2f);
}

TEST_F(physicsTest, heldKeysPushBeforeThePhysicsStep) {
    app->speedDeterioration = 0.0f;
    app->rotationDeterioration = 0.0f;
    // Only applyKeyboardControl runs, so each push shows undisturbed: left adds rotationSpeed
    // 0.01, right subtracts it, forward and backward add and subtract speedIncrement 0.0009, and
    // all four keys together cancel to zero.
    const struct {
        bool left, right, forward, backward;
        float expectedRotation, expectedSpeed;
    } cases[] = {
        {true, false, false, false, 0.01f, 0.0f},
        {false, true, false, false, -0.01f, 0.0f},
        {false, false, true, false, 0.0f, 0.0009f},
        {false, false, false, true, 0.0f, -0.0009f},
        {true, true, true, true, 0.0f, 0.0f},
    };
    for (const auto& tc : cases) {
        app->keyLeft = tc.left;
        app->keyRight = tc.right;
        app->keyForward = tc.forward;
        app->keyBackward = tc.backward;
        // place comes after the keys are set and resets speed and rotation to 0 for every case.
        place(0.25f, 0.0f, 0.0f);
        app->applyKeyboardControl(0);
        EXPECT_EQ(c.rotation, tc.expectedRotation);
        EXPECT_EQ(c.speed, tc.expectedSpeed);
    }
}

TEST_F(physicsTest, holdingForwardCannotStartAStandingCarWithTheDefaults) {
    app->keyForward = true;
    // With the defaults the 0.0009 push per frame is smaller than the 0.04 deterioration, which
    // stops at zero, so five frames leave the car standing on its start.
    for (int frame = 0; frame < 5; ++frame) {
        ofAppTestAccess::moveAndScoreCars(*app);
    }
    EXPECT_EQ(c.speed, 0.0f);
    EXPECT_EQ(c.position, c.startPosition);
}

TEST_F(physicsTest, keysPushDeadCarsToo) {
    app->speedDeterioration = 0.0f;
    // Deterioration is off so one frame's push stays visible; car 5's genome is dead, yet it gets
    // the same 0.0009 as the living car 6.
    app->neat.kill(5);
    app->keyForward = true;
    ofAppTestAccess::moveAndScoreCars(*app);
    EXPECT_EQ(app->cars[5].speed, 0.0009f);
    EXPECT_EQ(app->cars[6].speed, 0.0009f);
}

TEST_F(physicsTest, scorePerFrameAtFullForwardStandingAndFullReverse) {
    // Speeds beyond the bounds come out of the physics step at 0.8 and -0.2.
    const struct {
        float speed;
        float expectedScore;
    } cases[] = {{1.0f, 105.0f}, {0.0f, 89.0f}, {-1.0f, 88.0f}};
    // Each row restarts from resetCar with score 100. At 0.8 the speed scales to 3.2 and counts 3
    // in each of the speed and distance terms: 100 - 1 + 3 + 3 = 105. Standing gives 100 - 1 - 10
    // = 89. At -0.2 the speed term is -1 and the distance term truncates to 0 and is penalised:
    // 100 - 1 - 1 - 10 = 88.
    for (const auto& tc : cases) {
        app->resetCar(0);
        c.speed = tc.speed;
        c.rotation = 0.0f;
        moveAndScore();
        EXPECT_EQ(c.score, tc.expectedScore) << "speed " << tc.speed;
    }
}

TEST_F(physicsTest, bestScoreCountsTheSpeedTermButNotTheDistanceTerm) {
    const struct {
        int maxScore;
        float score;  // before the frame; a standing car loses 1, then 10
        int expectedMaxScore;
    } cases[] = {{103, 104.0f, 103}, {103, 105.0f, 104}, {0, 100.0f, 99}, {500, 100.0f, 500}};
    for (const auto& tc : cases) {
        app->maxScore = tc.maxScore;
        c.score = tc.score;
        c.speed = 0.0f;
        moveAndScore();
        EXPECT_EQ(app->maxScore, tc.expectedMaxScore) << tc.score;
        EXPECT_EQ(c.score, tc.score - 11.0f);
    }
}

TEST_F(physicsTest, distanceTermIsTruncatedAndOnlyAZeroTermIsPenalised) {
    // Deterioration is off so each row moves exactly its speed along x; position equals
    // previousPosition, so the turn factor is 0 and the heading stays put. At 0.2475 the speed
    // term still counts 1 while the 0.99 distance term truncates to 0.
    app->speedDeterioration = 0.0f;
    const struct {
        float speed;
        float expectedScore;
    } cases[] = {
        {0.25f, 101.0f},    // scaled move exactly 1: -1 + 1 + 1
        {0.2475f, 90.0f},   // scaled move 0.99: -1 + 1 + 0 - 10
        {0.5f, 103.0f},     // -1 + 2 + 2
    };
    for (const auto& tc : cases) {
        c.position = c.previousPosition = {0.0f, 0.0f, 10.0f};
        // Five +x entries, the default history length, so the move is along x whichever entry is
        // read.
        c.directionHistory.assign(5, ofVec3f(1.0f, 0.0f, 0.0f));
        c.score = 100.0f;
        c.speed = tc.speed;
        moveAndScore();
        EXPECT_EQ(c.position, ofVec3f(tc.speed, 0.0f, 10.0f));
        EXPECT_EQ(c.score, tc.expectedScore) << tc.speed;
    }
}

TEST_F(physicsTest, carMovesAlongItsOldestHeading) {
    app->speedDeterioration = 0.0f;
    // Each frame moves along the oldest entry, then drops it and appends the current heading, so
    // the car walks a, b, d and then now: +x, +y, -x, -y, back to (0, 0, 10) after four steps of
    // 0.5 with the history held at three entries.
    const ofVec3f a(1, 0, 0), b(0, 1, 0), d(-1, 0, 0), now(0, -1, 0);
    c.position = c.previousPosition = {0.0f, 0.0f, 10.0f};
    c.directionHistory = {a, b, d};
    c.direction = now;
    c.speed = 0.5f;

    const ofVec3f expected[4] = {{0.5f, 0.0f, 10.0f}, {0.5f, 0.5f, 10.0f}, {0.0f, 0.5f, 10.0f}, {0.0f, 0.0f, 10.0f}};
    for (int frame = 0; frame < 4; ++frame) {
        moveAndScore();
        EXPECT_EQ(c.position, expected[frame]) << "frame " << frame;
        ASSERT_EQ(c.directionHistory.size(), 3u);
        if (frame == 0) {
            EXPECT_EQ(c.directionHistory, (std::vector<ofVec3f>{b, d, now}));
        }
    }
}

TEST_F(physicsTest, headingTurnsCounterClockwiseByTheTurnRateInDegrees) {
    // Deterioration is off and the bound is raised to 90 so the 30-degree rate survives unclamped;
    // the speed is 0, so only the heading changes. The expected vector is the counter-clockwise
    // rotation computed in float, since the comparison is exact, and the turned heading becomes
    // the newest of the five history entries.
    app->rotationDeterioration = 0.0f;
    app->rotationMaxSpeed = 90.0f;
    place(0.25f, 0.0f, 30.0f);  // factor 1 keeps the 30 degrees
    c.direction = {0.6f, 0.8f, 0.0f};
    moveAndScore();
    const float a = static_cast<float>(30.0 * 3.141592653589793 / 180.0);
    const float x = 0.6f * std::cos(a) - 0.8f * std::sin(a);
    const float y = 0.6f * std::sin(a) + 0.8f * std::cos(a);
    EXPECT_EQ(c.direction.x, x);
    EXPECT_EQ(c.direction.y, y);
    EXPECT_EQ(c.direction.z, 0.0f);
    EXPECT_EQ(c.directionHistory.back(), c.direction);
    EXPECT_EQ(c.directionHistory.size(), 5u);
}

TEST_F(physicsTest, withDriftOneTheCarMovesAlongTheHeadingOfTheFrameStart) {
    app->driftStrength = 1;
    app->resetCar(0);
    app->speedDeterioration = 0.0f;
    app->rotationDeterioration = 0.0f;
    app->rotationMaxSpeed = 90.0f;
    c.speed = 0.25f;
    c.previousPosition = c.position - ofVec3f(0.25f, 0.0f, 0.0f);  // factor 1
    c.rotation = 45.0f;
    // resetCar with driftStrength 1 leaves a single history entry, so the entry read for the move
    // is the heading at the frame start, and it is then replaced by the turned heading. Each frame
    // moves 0.25, which keeps the factor at 1 and the turn at 45 degrees.
    for (int frame = 0; frame < 3; ++frame) {
        const ofVec3f heading = c.direction;
        const ofVec3f from = c.position;
        moveAndScore();
        EXPECT_EQ(c.position, from + heading * 0.25f) << "frame " << frame;
        ASSERT_EQ(c.directionHistory.size(), 1u);
        EXPECT_EQ(c.directionHistory[0], c.direction);
    }
}

TEST_F(physicsTest, emptyHeadingHistoryMovesAlongTheHeadingAndStaysEmpty) {
    // Both zero and a negative drift strength leave the history empty after resetCar; the car then
    // moves along its current heading, and no frame ever appends to the history.
    for (int drift : {0, -4}) {
        app->driftStrength = drift;
        app->resetCar(0);
        ASSERT_TRUE(c.directionHistory.empty());
        c.speed = 1.0f;  // 0.8 after the physics step
        const ofVec3f start = c.position;
        moveAndScore();
        EXPECT_EQ(c.position, start + c.direction * 0.8f);
        EXPECT_TRUE(c.directionHistory.empty());
        for (int frame = 0; frame < 10; ++frame) {
            ofAppTestAccess::moveAndScoreCars(*app);
        }
        EXPECT_TRUE(c.directionHistory.empty());
    }
}

TEST_F(physicsTest, zeroHeadingCarNeverMoves) {
    // Both borders run along x but in opposite directions; the car reset on them is expected to
    // stay where it is even at speed 1.
    app->leftBorder = {{0, 0, 10}, {10, 0, 10}};
    app->rightBorder = {{10, 0, 0}, {0, 0, 0}};
    app->resetCar(0);
    c.speed = 1.0f;
    const ofVec3f start = c.position;
    moveAndScore();
    EXPECT_EQ(c.position, start);
}

TEST_F(physicsTest, hugeBoundsSaturateTheScoreInsteadOfOverflowing) {
    // A bound and speed of 1e30 drive the score far past the int range; maxScore stops at INT_MAX,
    // 2147483647, while the float score keeps the large value.
    app->speedMax = 1e30f;
    app->speedDeterioration = 0.0f;
    c.speed = 1e30f;
    app->maxScore = 0;
    moveAndScore();
    EXPECT_EQ(app->maxScore, 2147483647);
    EXPECT_GT(c.score, 1e29f);
}

TEST_F(physicsTest, badIndexIsRefused) {
    // There are 200 cars, so index 200 is one past the end and -1 is negative; both calls are
    // expected to write a message containing no car to stderr.
    testing::internal::CaptureStderr();
    app->applyCarDynamics(200);
    app->applyKeyboardControl(-1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no car"), std::string::npos);
}
