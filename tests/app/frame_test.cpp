/*
 * Checks the frame step through appDriver: with "Run!" ticked, a frame counts lifetimeLeft down by
 * one, gives every living car six sensor hits and moves the cars. A stopped frame, or any frame
 * while drawing, leaves the count, the cars and their hits alone. When the count runs out or every
 * genome is dead, a running frame breeds the next generation instead of moving. It then resets the
 * count to maxLifeSpan and puts every car back on its start with no hits. The life-span tests set
 * the counter and the span directly, so breeding timing does not depend on the default span.
 */
#include <climits>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "appDriver.h"
#include "capturedCout.h"

// The frame step: its four modes, the generation clock and the rebuilt cars.

namespace {

class FrameStep : public ::testing::Test {
protected:
    // The appDriver member is built before SetUp runs, so this seed governs the rand() draws made
    // after construction, such as those of breeding.
    void SetUp() override { std::srand(7); }

    // Copies the positions, so a later snapshot can be compared car by car.
    std::vector<ofVec3f> positions() {
        std::vector<ofVec3f> result;
        for (const car& c : app->cars) result.push_back(c.position);
        return result;
    }
    // True only if every car is on its startPosition with zero speed and zero rotation; with no
    // cars it is true.
    static bool allOnStart(const ofApp& a) {
        for (const car& c : a.cars) {
            if (c.position != c.startPosition || c.speed != 0.0f || c.rotation != 0.0f) return false;
        }
        return true;
    }

    appDriver app;
};

TEST_F(FrameStep, RunningFrameCountsDownSensesAndMoves) {
    appDriver::click(app->runToggle);
    // Without decay a held w moves every car, whatever its network does.
    app->speedDeterioration = 0.0f;
    app->keyPressed('w');
    const auto before = positions();
    // One running frame takes the count from 2000 to 1999.
    app.frame();

    EXPECT_TRUE(app->running);
    EXPECT_EQ(app->lifetimeLeft, 1999);
    const auto after = positions();
    for (std::size_t j = 0; j < app->cars.size(); j++) {
        EXPECT_NE(after[j], before[j]) << "car " << j;
        // Dead genomes' cars need not be sensed, so only living cars must show six hits.
        if (app->neat.isAlive(static_cast<int>(j))) {
            EXPECT_EQ(app->cars[j].sensorHits.size(), 6u) << "car " << j;
        }
    }
}

TEST_F(FrameStep, StoppedAndPausedFramesChangeNothing) {
    app->keyPressed('w');
    app.frames(3);  // "Run!" unticked
    EXPECT_FALSE(app->running);
    EXPECT_EQ(app->lifetimeLeft, 2000);
    EXPECT_TRUE(allOnStart(*app));

    // While drawing, "Run!" is not even read.
    appDriver::click(app->drawTrackToggle);
    // Ticked while drawing, the toggle still does not start the run.
    appDriver::click(app->runToggle);
    app.frames(3);
    EXPECT_FALSE(app->running);
    EXPECT_EQ(app->lifetimeLeft, 2000);
    EXPECT_TRUE(allOnStart(*app));
    for (const car& c : app->cars) EXPECT_TRUE(c.sensorHits.empty());
}

TEST_F(FrameStep, EndOfLifeSpanKillsAllAndBreedsWithoutMoving) {
    appDriver::click(app->runToggle);
    app.frames(2);
    // Counting down from 1 makes the next update the generation's last, and 77 shows the reset
    // uses maxLifeSpan rather than the default.
    app->lifetimeLeft = 1;  // the next running frame is the generation's last
    app->maxLifeSpan = 77;
    capturedCout out;
    app->update();

    EXPECT_EQ(app->neat.getGeneration(), 1);
    EXPECT_EQ(app->lifetimeLeft, 77);
    EXPECT_EQ(out.text(), "\nRebirthing done. Current generation: 1\n");
    ASSERT_EQ(app->cars.size(), 200u);
    EXPECT_EQ(app->neat.size(), 200);
    EXPECT_EQ(app->neat.aliveCount(), 200);
    EXPECT_TRUE(allOnStart(*app));
    for (const car& c : app->cars) EXPECT_TRUE(c.sensorHits.empty());
}

TEST_F(FrameStep, GenerationWipedOutEarlyBreedsOnNextRunningFrame) {
    appDriver::click(app->runToggle);
    app.frame();
    app->maxLifeSpan = 40;
    for (int i = 0; i < app->neat.size(); i++) app->neat.kill(i);
    const int left = app->lifetimeLeft;
    capturedCout out;
    app.frame();
    EXPECT_EQ(app->neat.getGeneration(), 1);
    // The reset is to 40 whatever the count had reached.
    EXPECT_EQ(app->lifetimeLeft, 40) << "was " << left;
    EXPECT_TRUE(allOnStart(*app));
}

// A life span of 1 or less breeds in every running frame; nothing ever moves.
TEST_F(FrameStep, NonPositiveLifeSpanBreedsEveryFrame) {
    // A fresh, reseeded driver per span makes each case start alike. With a span of 1, 0 or -5,
    // each of three frames breeds, so the generation reaches 3 and the count stays at the span.
    for (int span : {1, 0, -5}) {
        SCOPED_TRACE(span);
        std::srand(7);
        appDriver a;
        a->maxLifeSpan = span;
        a->lifetimeLeft = span;
        appDriver::click(a->runToggle);
        a->speedDeterioration = 0.0f;
        a->keyPressed('w');
        capturedCout out;
        a.frames(3);
        EXPECT_EQ(a->neat.getGeneration(), 3);
        EXPECT_EQ(a->lifetimeLeft, span);
        EXPECT_TRUE(allOnStart(*a));
    }
}

// The counter stops at the lowest int instead of overflowing.
TEST_F(FrameStep, LowestLifeSpanDoesNotOverflowTheCounter) {
    // Even at INT_MIN every running frame breeds, and the count is left at INT_MIN.
    app->maxLifeSpan = INT_MIN;
    app->lifetimeLeft = INT_MIN;
    appDriver::click(app->runToggle);
    capturedCout out;
    app.frames(3);
    EXPECT_EQ(app->lifetimeLeft, INT_MIN);
    EXPECT_EQ(app->neat.getGeneration(), 3);
}

TEST_F(FrameStep, SetValuesPressStopsTheRunUntilRunIsTickedAgain) {
    appDriver::click(app->runToggle);
    app.frame();
    app->keyPressed('w');
    capturedCout out;
    app.pressSetValues();
    EXPECT_FALSE(app->running);
    EXPECT_FALSE(static_cast<bool>(app->runToggle));
    // The run stops on the press frame before the count ticks, so 1999 stays for two more frames
    // until "Run!" is ticked again.
    EXPECT_EQ(app->lifetimeLeft, 1999);  // the press frame did not tick
    EXPECT_TRUE(allOnStart(*app));
    app.frames(2);
    EXPECT_EQ(app->lifetimeLeft, 1999);
    appDriver::click(app->runToggle);
    app.frame();
    EXPECT_EQ(app->lifetimeLeft, 1998);
}

}  // namespace
