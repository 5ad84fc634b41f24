#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ofAppTestAccess.h"
#include "sensingReference.h"
#include "setUpApp.h"

namespace {

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

// A closed square border (five points, the last repeating the first).
std::vector<ofVec3f> square(float x0, float y0, float x1, float y1, float z) {
    return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}, {x0, y0, z}};
}

}  // namespace

TEST(lineIntersectionTest, eachCaseGivesItsPoint) {
    auto app = makeApp();
    const struct {
        ofVec2f p1, p2, p3, p4;
        ofVec2f expected;
    } cases[] = {
        // oblique with oblique
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, {1, 1}},
        // both vertical, both horizontal: the far point
        {{1, 0}, {1, 5}, {3, 0}, {3, 1}, {1e11f, 1e11f}},
        {{0, 1}, {5, 1}, {0, 3}, {1, 3}, {1e11f, 1e11f}},
        // A vertical
        {{2, 0}, {2, 10}, {0, 0}, {4, 4}, {2, 2}},
        // A horizontal with B vertical, and with B oblique
        {{0, 5}, {10, 5}, {3, 0}, {3, 1}, {3, 5}},
        {{0, 5}, {10, 5}, {0, 0}, {1, 2}, {2.5f, 5}},
        // B vertical, B horizontal
        {{0, 0}, {4, 2}, {3, 5}, {3, 6}, {3, 1.5f}},
        {{0, 0}, {4, 2}, {0, 1}, {5, 1}, {2, 1}},
        // a segment of length 0 is vertical and horizontal at once
        {{4, 4}, {4, 4}, {0, 1}, {5, 1}, {1e11f, 1e11f}},
        {{4, 4}, {4, 4}, {0, 0}, {1, 2}, {4, 8}},
    };
    for (const auto& c : cases) {
        const ofVec2f p = app->lineIntersection(c.p1, c.p2, c.p3, c.p4);
        EXPECT_EQ(p.x, c.expected.x) << c.p1.x << "," << c.p1.y << " " << c.p3.x << "," << c.p3.y;
        EXPECT_EQ(p.y, c.expected.y) << c.p1.x << "," << c.p1.y << " " << c.p3.x << "," << c.p3.y;
    }
}

TEST(lineIntersectionTest, toleranceForVerticalIsStrictTenMillionths) {
    auto app = makeApp();
    // 0.000009 apart: both lines vertical, so parallel.
    EXPECT_EQ(app->lineIntersection({0, 0}, {0.000009f, 1}, {5, 0}, {5, 1}), ofVec2f(1e11f, 1e11f));
    // 0.0001 apart: A is a steep oblique line; B vertical gives (5, mA * 5 + bA).
    const ofVec2f p = app->lineIntersection({0, 0}, {0.0001f, 1}, {5, 0}, {5, 1});
    EXPECT_EQ(p.x, 5.0f);
    EXPECT_NEAR(p.y, 50000.0f, 1.0f);
    // The same tolerance for the second line.
    EXPECT_EQ(app->lineIntersection({0, 0}, {4, 2}, {6, 0}, {6.000009f, 1}), ofVec2f(6, 3));
}

TEST(lineIntersectionTest, parallelObliqueLinesGiveNoPointInAnyBox) {
    auto app = makeApp();
    const ofVec2f p = app->lineIntersection({0, 0}, {1, 1}, {0, 1}, {1, 2});
    EXPECT_FALSE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_FALSE(app->isInSegmentBox({0, 0}, {1, 1}, p));
}

TEST(segmentBoxTest, boundsIncludedAndNonFiniteNeverInside) {
    auto app = makeApp();
    const struct {
        ofVec2f a, b, p;
        bool inside;
    } cases[] = {
        {{0, 0}, {4, 2}, {4, 2}, true},
        {{0, 0}, {4, 2}, {0, 0}, true},
        {{0, 0}, {4, 2}, {2, 0}, true},
        {{0, 0}, {4, 2}, {4.0001f, 1}, false},
        {{0, 0}, {4, 2}, {2, -0.0001f}, false},
        {{0, 5}, {10, 5}, {3, 5}, true},
        {{0, 5}, {10, 5}, {3, 5.000001f}, false},
        {{0, 0}, {4, 2}, {notANumber, 1}, false},
        {{0, 0}, {4, 2}, {1, notANumber}, false},
        {{-inf, -inf}, {inf, inf}, {inf, 0}, false},
        {{-inf, -inf}, {inf, inf}, {0, -inf}, false},
        {{notANumber, 0}, {4, 2}, {1, 1}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app->isInSegmentBox(c.a, c.b, c.p), c.inside) << c.p.x << "," << c.p.y;
        // The order of the segment's ends does not matter.
        EXPECT_EQ(app->isInSegmentBox(c.b, c.a, c.p), c.inside) << c.p.x << "," << c.p.y;
    }
}

using sensingTest = setUpAppTest;

TEST_F(sensingTest, sixHitsAtTheStartOfTheDefaultTrack) {
    const referenceSensing steps = senseByTheSteps(*app, app->cars[0]);
    EXPECT_EQ(steps.candidateCounts, (std::array<int, 6>{2, 2, 4, 4, 4, 4}));

    ofAppTestAccess::senseAndCrashTest(*app);

    const struct {
        float x, y, distance;
    } expected[6] = {{72.7f, 120.6f, 129.2f}, {-28.75f, -150.0f, 160.5f}, {46.4f, -7.1f, 22.6f},
                     {9.2f, 6.9f, 21.9f},     {56.6f, 13.2f, 33.5f},      {13.0f, 31.9f, 36.5f}};
    const car& c = app->cars[0];
    ASSERT_EQ(c.sensorHits.size(), 6u);
    for (int k = 0; k < 6; k++) {
        EXPECT_NEAR(c.sensorHits[k].x, expected[k].x, 0.06) << "ray " << k;
        EXPECT_NEAR(c.sensorHits[k].y, expected[k].y, 0.06) << "ray " << k;
        EXPECT_EQ(c.sensorHits[k].z, 0.0f) << "ray " << k;
        EXPECT_NEAR(c.position.distance(c.sensorHits[k]), expected[k].distance, 0.06) << "ray " << k;
    }
    // Nobody crashes at the start, and every car sees the same.
    EXPECT_EQ(app->neat.aliveCount(), 200);
    for (const car& other : app->cars) {
        EXPECT_EQ(other.position, ofVec3f(27.5f, 0.0f, 10.0f));
        EXPECT_EQ(other.sensorHits, c.sensorHits);
    }
}

// A car beside the vertical border x = 10 (default track, left border from
// (10, 10) to (10, 20)) heading +y: ray 3 meets the border `gap` away in the
// plane, every other ray much farther.
struct crashCase {
    float carHeight;  // 10 on the default track, 5 on a drawn one
    float gap;        // distance in the plane to the border
    bool crashes;
    const char* name;  // test name suffix
};

class crashThresholdTest : public setUpAppTest, public ::testing::WithParamInterface<crashCase> {};

TEST_P(crashThresholdTest, crashesOnlyBelowCrashDistance) {
    const crashCase tc = GetParam();
    if (tc.carHeight == 5.0f) {
        // A drawn track has its second border at height 0.
        for (ofVec3f& p : app->rightBorder) p.z = 0.0f;
        app->resetCar(3);
    }
    car& c = app->cars[3];
    ASSERT_EQ(c.startPosition.z, tc.carHeight);
    c.position = ofVec3f(10.0f + tc.gap, 15.0f, tc.carHeight);
    c.previousPosition = c.position;
    c.direction = ofVec3f(0.0f, 1.0f, 0.0f);
    c.score = -40.0f;

    ofAppTestAccess::senseAndCrashTest(*app);

    ASSERT_EQ(c.sensorHits.size(), 6u);
    EXPECT_EQ(c.sensorHits[3], ofVec3f(10.0f, 15.0f, 0.0f));
    EXPECT_EQ(app->neat.isAlive(3), !tc.crashes);
    EXPECT_EQ(app->neat.aliveCount(), tc.crashes ? 199 : 200);
    if (tc.crashes) {
        // Reset to the start, the hits of the crash site kept.
        EXPECT_EQ(c.position, c.startPosition);
        EXPECT_EQ(c.previousPosition, c.startPosition);
        EXPECT_EQ(c.score, 100.0f);
    } else {
        EXPECT_EQ(c.position, ofVec3f(10.0f + tc.gap, 15.0f, tc.carHeight));
        EXPECT_EQ(c.score, -40.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(defaultAndDrawnTrack, crashThresholdTest,
                         ::testing::Values(crashCase{10.0f, 1.4f, true, "defaultTrackGap1_4"},
                                           crashCase{10.0f, 1.5f, false, "defaultTrackGap1_5"},
                                           crashCase{5.0f, 8.7f, true, "drawnTrackGap8_7"},
                                           crashCase{5.0f, 8.8f, false, "drawnTrackGap8_8"}),
                         [](const ::testing::TestParamInfo<crashCase>& info) { return std::string(info.param.name); });

TEST_F(sensingTest, crashedCarIsNotSensedAgain) {
    car& c = app->cars[3];
    c.position = ofVec3f(11.0f, 15.0f, 10.0f);
    c.direction = ofVec3f(0.0f, 1.0f, 0.0f);
    ofAppTestAccess::senseAndCrashTest(*app);
    ASSERT_FALSE(app->neat.isAlive(3));
    const std::vector<ofVec3f> crashHits = c.sensorHits;
    ofAppTestAccess::senseAndCrashTest(*app);
    EXPECT_EQ(c.sensorHits, crashHits);
    EXPECT_EQ(c.position, c.startPosition);
}

TEST_F(sensingTest, carWhoseGenomeIsDeadIsNotSensed) {
    app->neat.kill(5);
    car& c = app->cars[5];
    c.position = ofVec3f(10.0f, 15.0f, 10.0f);  // on the border
    ofAppTestAccess::senseAndCrashTest(*app);
    EXPECT_TRUE(c.sensorHits.empty());
    EXPECT_EQ(c.position, ofVec3f(10.0f, 15.0f, 10.0f));
    EXPECT_EQ(app->cars[4].sensorHits.size(), 6u);
}

// The car stands outside a small track that none of its six ray lines meets.
TEST_F(sensingTest, rayWithoutCandidateGivesFarFiniteHitThatNeverCrashes) {
    app->leftBorder = square(84, 48, 88, 52, 10);
    app->rightBorder = square(83, 47, 89, 53, 10);
    app->crashDistance = 1e30f;  // any real hit would crash the car
    const ofVec3f headings[] = {{0.6f, 0.8f, 0.0f}, {0.0f, 0.0f, 0.0f}};
    for (const ofVec3f& heading : headings) {
        car& c = app->cars[0];
        c.position = ofVec3f(0.0f, 0.0f, 10.0f);
        c.direction = heading;
        ASSERT_EQ(senseByTheSteps(*app, c).candidateCounts, (std::array<int, 6>{}));

        ofAppTestAccess::senseCar(*app, 0);

        EXPECT_TRUE(app->neat.isAlive(0));
        EXPECT_EQ(c.position, ofVec3f(0.0f, 0.0f, 10.0f));
        ASSERT_EQ(c.sensorHits.size(), 6u);
        for (const ofVec3f& hit : c.sensorHits) {
            EXPECT_TRUE(std::isfinite(hit.x) && std::isfinite(hit.y));
            EXPECT_EQ(hit.z, 0.0f);
            EXPECT_NEAR(c.position.distance(hit), 1e6f, 1.0f);
        }
    }
    // Ahead of a real heading, the far point lies along the ray.
    app->cars[0].direction = ofVec3f(0.6f, 0.8f, 0.0f);
    ofAppTestAccess::senseCar(*app, 0);
    EXPECT_NEAR(app->cars[0].sensorHits[0].x, 6e5f, 1.0f);
    EXPECT_NEAR(app->cars[0].sensorHits[0].y, 8e5f, 1.0f);
    EXPECT_NEAR(app->cars[0].sensorHits[1].x, -6e5f, 1.0f);
}

TEST_F(sensingTest, rayWhoseCandidatesAllLieBehindTakesTheFirst) {
    // The line y = 0.75 x meets the square's right edge at (45, 33.75) first
    // (in border order) and its left edge at (35, 26.25).
    app->leftBorder = square(35, 25, 45, 35, 10);
    app->rightBorder = square(-110, 90, -90, 110, 10);
    car& c = app->cars[0];
    c.position = ofVec3f(0.0f, 0.0f, 10.0f);
    c.direction = ofVec3f(-0.8f, -0.6f, 0.0f);  // facing away from the square

    ofAppTestAccess::senseCar(*app, 0);

    ASSERT_EQ(c.sensorHits.size(), 6u);
    EXPECT_NEAR(c.sensorHits[0].x, 45.0f, 1e-4);  // the first, though farther
    EXPECT_NEAR(c.sensorHits[0].y, 33.75f, 1e-4);
    EXPECT_NEAR(c.sensorHits[1].x, 35.0f, 1e-4);  // the nearest ahead
    EXPECT_NEAR(c.sensorHits[1].y, 26.25f, 1e-4);
    EXPECT_TRUE(app->neat.isAlive(0));
}

TEST_F(sensingTest, bordersChangedInPlaceAreSensedAfresh) {
    car& c = app->cars[0];
    ofAppTestAccess::senseCar(*app, 0);
    const std::vector<ofVec3f> before = c.sensorHits;

    // Move the point that ray 0's hit lies next to, keeping both list sizes.
    app->rightBorder[3] = ofVec3f(80.0f, 100.0f, 10.0f);
    ofAppTestAccess::senseCar(*app, 0);
    EXPECT_NE(c.sensorHits[0], before[0]);
    const referenceSensing moved = senseByTheSteps(*app, c);
    EXPECT_EQ(c.sensorHits, std::vector<ofVec3f>(moved.hits.begin(), moved.hits.end()));

    // A border emptied leaves the other's segments.
    app->leftBorder.clear();
    ofAppTestAccess::senseCar(*app, 0);
    const referenceSensing emptied = senseByTheSteps(*app, c);
    EXPECT_EQ(c.sensorHits, std::vector<ofVec3f>(emptied.hits.begin(), emptied.hits.end()));
}
