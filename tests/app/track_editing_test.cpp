#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appDriver.h"
#include "capturedCout.h"

// Sketching with the mouse and turning the sketch into a closed track.

namespace {

// Thousandths, to hold a point to the three decimals it is given with.
std::vector<long> thousandths(const std::vector<ofVec3f>& points) {
    std::vector<long> result;
    for (const ofVec3f& p : points) {
        for (float v : {p.x, p.y, p.z}) result.push_back(std::lround(static_cast<double>(v) * 1000.0));
    }
    return result;
}

class TrackEditing : public ::testing::Test {
protected:
    void SetUp() override { std::srand(5); }

    void startSketch() {
        appDriver::click(app->drawTrackToggle);
        app.frame();
    }
    void sketch(const std::vector<std::pair<float, float>>& points) {
        for (const auto& p : points) appDriver::clickWindow(p.first, p.second);
        app.frame();
    }
    void endSketch() {
        appDriver::click(app->drawTrackToggle);
        app.frame();
    }

    appDriver app;
};

TEST_F(TrackEditing, WorkedExampleGivesItsPrintedBorders) {
    appDriver::click(app->runToggle);
    app.frame();
    startSketch();
    sketch({{100, 100}, {300, 100}, {300, 300}});
    endSketch();

    EXPECT_EQ(thousandths(app->leftBorder), (std::vector<long>{-66667, 33333, 10000, 33333, 33333, 10000, 33333,
                                                               -66667, 10000, -66667, 33333, 10000}));
    EXPECT_EQ(thousandths(app->rightBorder), (std::vector<long>{-66667, 8333, 0, 8333, 33333, 0, 51011, -48989, 0,
                                                                -66667, 8333, 0}));
    EXPECT_EQ(app->trackPoints.size(), 3u);
    EXPECT_FALSE(app->trackEditing);
    // Restarted on the new track: stopped, generation 0, cars on its start.
    EXPECT_FALSE(app->running);
    EXPECT_FALSE(static_cast<bool>(app->runToggle));
    EXPECT_EQ(app->neat.getGeneration(), 0);
    EXPECT_EQ(app->trackMesh.getNumVertices(), 18u);
    ASSERT_EQ(app->cars.size(), 200u);
    EXPECT_EQ(app->cars[0].position.z, 5.0f);
}

TEST_F(TrackEditing, ReleasesAddAndRemovePointsOnlyWhileDrawing) {
    appDriver::clickWindow(100, 100);  // not drawing: ignored
    EXPECT_TRUE(app->trackPoints.empty());

    startSketch();  // the toggle's own click is the panel's
    EXPECT_TRUE(app->trackPoints.empty());
    appDriver::clickWindow(10.7f, 20.2f, 0);
    appDriver::clickWindow(30, 40, 0);
    appDriver::clickWindow(50, 60, 1);  // middle: nothing
    ASSERT_EQ(app->trackPoints.size(), 2u);
    EXPECT_EQ(app->trackPoints[0], ofVec3f(10, 20, 10));
    EXPECT_EQ(app->trackPoints[1], ofVec3f(30, 40, 10));
    appDriver::clickWindow(50, 60, 2);
    appDriver::clickWindow(50, 60, 2);
    appDriver::clickWindow(50, 60, 2);  // empty: nothing
    EXPECT_TRUE(app->trackPoints.empty());
    // Over the panel, a release is the panel's.
    appDriver::clickWindow(appDriver::centreX(app->speedMaxField), appDriver::centreY(app->speedMaxField));
    EXPECT_TRUE(app->trackPoints.empty());
}

TEST_F(TrackEditing, TooShortSketchChangesNothing) {
    const auto left = app->leftBorder;
    const auto right = app->rightBorder;
    appDriver::click(app->runToggle);
    app.frames(2);
    startSketch();
    sketch({{100, 100}, {300, 100}});
    endSketch();
    EXPECT_FALSE(app->trackEditing);
    EXPECT_EQ(app->leftBorder, left);
    EXPECT_EQ(app->rightBorder, right);
    EXPECT_EQ(app->trackPoints.size(), 2u);
    EXPECT_TRUE(app->running);  // no restart
    EXPECT_EQ(app->lifetimeLeft, 1997);
}

// Zero-length edges put the second border on the first; the width's sign
// picks the side.
TEST_F(TrackEditing, DegenerateEdgesAndWidths) {
    struct widthCase {
        const char* width;      // "Track width" text
        float expectedRightY;   // y of the second border's first point
    };
    for (const widthCase& c : {widthCase{"0", 0.0f}, widthCase{"-10", 10.0f}, widthCase{"10", -10.0f}}) {
        SCOPED_TRACE(c.width);
        appDriver a;
        appDriver::click(a->drawTrackToggle);
        a->trackWidthField = c.width;
        for (auto p : {std::make_pair(100, 200), std::make_pair(300, 200), std::make_pair(300, 200),
                       std::make_pair(200, 400)}) {
            appDriver::clickWindow(p.first, p.second);
        }
        a.frame();
        appDriver::click(a->drawTrackToggle);
        a.frame();
        ASSERT_EQ(a->rightBorder.size(), 5u);
        // First edge runs along +x (y is turned upward, but the edge is level).
        EXPECT_EQ(a->rightBorder[0].y - a->leftBorder[0].y, c.expectedRightY);
        // The repeated point's edge has zero length.
        EXPECT_EQ(a->rightBorder[1].x, a->leftBorder[1].x);
        EXPECT_EQ(a->rightBorder[1].y, a->leftBorder[1].y);
        EXPECT_EQ(a->rightBorder[1].z, 0.0f);
        EXPECT_EQ(a->rightBorder.back(), a->rightBorder.front());
        EXPECT_EQ(a->leftBorder.back(), a->leftBorder.front());
    }
}

// Sketching again goes on from the kept points; ending converts with the
// width then in "Track width", or the last good one when it does not convert.
TEST_F(TrackEditing, KeptSketchConvertsAgainAndBadWidthFallsBack) {
    startSketch();
    sketch({{100, 100}, {300, 100}, {300, 300}});
    endSketch();
    const auto firstRight = app->rightBorder;

    startSketch();
    app->trackWidthField = "12";
    app.frame();
    EXPECT_EQ(app->trackWidth, 12.0f);
    // Typed in the same event phase as the untick: only the conversion sees it.
    app->trackWidthField = "narrow";
    ::testing::internal::CaptureStderr();
    endSketch();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("\"narrow\""), std::string::npos) << err;
    ASSERT_EQ(app->rightBorder.size(), 4u);
    EXPECT_NE(app->rightBorder, firstRight);
    EXPECT_EQ(app->rightBorder[0].y, app->leftBorder[0].y - 12.0f);
    EXPECT_EQ(app->trackWidth, 12.0f);

    startSketch();
    sketch({{200, 500}});
    EXPECT_EQ(app->trackPoints.size(), 4u);
}

}  // namespace
