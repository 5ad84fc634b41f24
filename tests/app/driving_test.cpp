#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "ofAppTestAccess.h"
#include "setUpApp.h"

namespace {

// A 9-2 network whose outputs are all 0 but for one weight: output `output`
// (0 turns, 1 accelerates) equals `weight` times input `input`, exactly.
microNN probeNetwork(int input, int output, float weight) {
    microNN net;
    net.init(9, 2);
    net.build(2, 0.0f, 0.0f);
    net.weights[input][9 + output] = weight;
    net.weightsIn[9 + output][input] = weight;
    return net;
}

class drivingTest : public setUpAppTest {
protected:
    car& c = app->cars[0];  // the car under test, driven by genome 0

    // Speed and turn rate pass the physics step unchanged (no decay, wide
    // bounds) and output 1 adds to the speed one for one.
    void neutralPhysics() {
        app->speedDeterioration = 0.0f;
        app->rotationDeterioration = 0.0f;
        app->speedMax = 1e9f;
        app->speedRatio = 1.0f;
        app->rotationMaxSpeed = 1e9f;
        app->speedIncrement = 1.0f;
    }
    // Every genome gives outputs 0, so driving changes nothing but by physics.
    void silenceNetworks() {
        for (microNN& genome : app->neat.population) {
            genome = probeNetwork(0, 0, 0.0f);
        }
    }
};

}  // namespace

TEST_F(drivingTest, inputsAreNormalisedVelocityThenTheSixHitDistances) {
    neutralPhysics();
    // Squared 3-D distances from (27.5, 0, 10) to each hit, in ray order.
    const std::vector<ofVec3f> hits = {{27.5f, 20, 0}, {27.5f, -30, 0}, {37.5f, 0, 0},
                                       {27.5f, 0, 0},  {30.5f, 4, 0},   {27.5f, 0, 12}};
    const float squared[6] = {500, 1000, 200, 100, 125, 4};
    // Heading of length 2 along +y: the velocity is (0, -0.2, 0) only if the
    // heading is normalised first.
    const float expectedInputs[9] = {0.0f,
                                     -0.2f,
                                     0.0f,
                                     std::sqrt(squared[0]),
                                     std::sqrt(squared[1]),
                                     std::sqrt(squared[2]),
                                     std::sqrt(squared[3]),
                                     std::sqrt(squared[4]),
                                     std::sqrt(squared[5])};
    for (int k = 0; k < 9; ++k) {
        app->neat.population[0] = probeNetwork(k, 1, 1.0f);
        c.position = c.previousPosition = {27.5f, 0.0f, 10.0f};
        c.direction = {0.0f, 2.0f, 0.0f};
        c.speed = -0.2f;
        c.sensorHits = hits;
        app->driveCarsByNetwork();
        EXPECT_EQ(c.speed, -0.2f + expectedInputs[k]) << "input " << k;
    }
    EXPECT_NEAR(expectedInputs[3], 22.36, 0.01);
}

TEST_F(drivingTest, outputZeroTurnsButAStandingCarLosesItAtOnce) {
    neutralPhysics();
    app->rotationSpeed = 0.01f;
    app->neat.population[0] = probeNetwork(3, 0, 1.0f);
    c.sensorHits.assign(6, ofVec3f(27.5f, 0.0f, 0.0f));  // distance 10

    app->driveCarsByNetwork();  // just reset: it did not move
    EXPECT_EQ(c.rotation, 0.0f);

    c.previousPosition = c.position - ofVec3f(0.25f, 0.0f, 0.0f);  // factor 1
    app->driveCarsByNetwork();
    EXPECT_EQ(c.rotation, 0.01f * 10.0f);
}

TEST_F(drivingTest, outputOneOfAHundredWithTheDefaultsAddsPointZeroNine) {
    app->neat.population[0] = probeNetwork(3, 1, 10.0f);
    c.sensorHits.assign(6, ofVec3f(27.5f, 0.0f, 0.0f));  // output 1 = 10 * 10
    c.speed = 0.0f;
    app->driveCarsByNetwork();
    EXPECT_EQ(c.speed, 0.0009f * 100.0f - 0.04f);
    EXPECT_NEAR(c.speed, 0.05, 1e-6);
}

TEST_F(drivingTest, deadGenomeStopsItsCarAndLeavesTheTurnRate) {
    app->neat.kill(4);
    car& dead = app->cars[4];
    dead.speed = 0.5f;
    dead.rotation = -1.0f;
    dead.score = 77.0f;
    app->driveCarsByNetwork();
    EXPECT_EQ(dead.speed, 0.0f);
    EXPECT_EQ(dead.rotation, -1.0f);
    EXPECT_EQ(app->neat.population[4].fitness, 77.0f);
}

TEST_F(drivingTest, everyCarScoreBecomesItsGenomesFitnessEvenWithOneGenomeAlive) {
    for (int i = 0; i < 200; ++i) {
        if (i != 9) {
            app->neat.kill(i);
        }
        app->cars[i].score = static_cast<float>(i + 1);
    }
    app->driveCarsByNetwork();
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(app->neat.population[i].fitness, static_cast<float>(i + 1)) << i;
    }
    EXPECT_EQ(app->neat.aliveCount(), 1);
}

TEST_F(drivingTest, negativeScoreIsDrivenOnceMoreThenItsGenomeIsEliminated) {
    neutralPhysics();
    app->neat.population[2] = probeNetwork(3, 1, 1.0f);
    app->cars[2].sensorHits.assign(6, ofVec3f(27.5f, 0.0f, 0.0f));
    app->cars[2].score = -1.0f;
    app->cars[3].score = 0.0f;
    app->driveCarsByNetwork();
    EXPECT_EQ(app->cars[2].speed, 10.0f);  // driven in this call
    EXPECT_FALSE(app->neat.isAlive(2));
    EXPECT_TRUE(app->neat.isAlive(3));  // a fitness equal to the threshold survives
}

TEST_F(drivingTest, livingCarPassesThePhysicsStepTwicePerFrameADeadOneOnce) {
    silenceNetworks();
    app->neat.kill(1);
    c.speed = 0.5f;
    app->cars[1].speed = 0.5f;
    app->driveCarsByNetwork();
    ofAppTestAccess::moveAndScoreCars(*app);
    EXPECT_EQ(c.speed, (0.5f - 0.04f) - 0.04f);
    EXPECT_EQ(app->cars[1].speed, 0.0f);
}

TEST_F(drivingTest, missingSensorHitsCountAsFarAndNeverCrash) {
    neutralPhysics();
    // Set-up leaves every car without hits until it is first sensed.
    ASSERT_TRUE(c.sensorHits.empty());
    app->neat.population[0] = probeNetwork(8, 1, 1.0f);
    app->driveCarsByNetwork();
    EXPECT_EQ(c.speed, 1e6f);

    c.speed = 0.0f;
    c.sensorHits.assign(3, ofVec3f(27.5f, 0.0f, 0.0f));
    app->driveCarsByNetwork();
    EXPECT_EQ(c.speed, 1e6f);
    EXPECT_EQ(app->neat.aliveCount(), 200);
}
