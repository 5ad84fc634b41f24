#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appDriver.h"
#include "ofBitmapFont.h"
#include "ofRenderer.h"

// What one frame draws, read back from the renderer's recorded commands.

namespace {

bool sameColour(const ofVertex& v, const ofColor& c) { return v.r == c.r && v.g == c.g && v.b == c.b && v.a == c.a; }

// The shapes of one frame, split by where and how they are drawn.
struct frameRecord {
    // Vertices of lines drawn through the camera, in order, per colour.
    std::vector<ofVertex> sceneLines;
    std::vector<ofVertex> sceneTriangles;
    // Window-pixel text drawn before the camera: decoded lines keyed by the top of their cells.
    std::map<float, std::string> textByTop;
    std::map<float, float> textLeftByTop;
    std::vector<ofVertex> windowLines;  // lines in window pixels (the sketch)
    bool sceneDepthTest = false;        // depth test of the scene's commands
    bool panelDepthTestOff = true;      // all that follows the scene has the depth test off
    bool anyPanel = false;              // something is drawn after the scene
    int views = 0;                      // distinct views of the frame

    std::size_t count(const std::vector<ofVertex>& list, const ofColor& c) const {
        std::size_t n = 0;
        for (const ofVertex& v : list) n += sameColour(v, c) ? 1 : 0;
        return n;
    }
};

// Reads the glyph of a text quad back from its atlas coordinates.
char glyphOf(const ofVertex& topLeft) {
    const float cw = static_cast<float>(ofBitmapFont::cellWidth());
    const float ch = static_cast<float>(ofBitmapFont::cellHeight());
    const int column = static_cast<int>(std::lround(topLeft.u * static_cast<float>(ofBitmapFont::atlasWidth()) / cw));
    const int row = static_cast<int>(std::lround(topLeft.v * static_cast<float>(ofBitmapFont::atlasHeight()) / ch));
    return static_cast<char>(32 + row * ofBitmapFont::atlasColumns + column);
}

frameRecord readFrame() {
    frameRecord r;
    const ofRenderer& renderer = ofGetRenderer();
    const auto& vertices = renderer.getVertices();
    bool sceneSeen = false;
    for (const ofDrawCommand& command : renderer.getCommands()) {
        const bool inScene = command.header.view != 0;
        for (std::uint32_t i = command.first; i < command.first + command.count; i++) {
            const ofVertex& v = vertices[i];
            if (inScene) {
                (command.header.primitive == ofPrimitive::lines ? r.sceneLines : r.sceneTriangles).push_back(v);
            } else if (command.header.primitive == ofPrimitive::lines) {
                r.windowLines.push_back(v);
            } else if (!sceneSeen && (i - command.first) % 6 == 0) {
                r.textByTop[v.y] += glyphOf(v);
                auto left = r.textLeftByTop.find(v.y);
                if (left == r.textLeftByTop.end() || v.x < left->second) r.textLeftByTop[v.y] = v.x;
            }
        }
        if (inScene) {
            sceneSeen = true;
            r.sceneDepthTest = command.header.depthTest;
        } else if (sceneSeen) {
            r.anyPanel = true;
            r.panelDepthTestOff = r.panelDepthTestOff && !command.header.depthTest;
        }
    }
    r.views = renderer.getStats().views;
    return r;
}

std::string withoutBlanks(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (!ofBitmapFont::blank(c)) out += c;
    }
    return out;
}

class Rendering : public ::testing::Test {
protected:
    void SetUp() override { std::srand(9); }
    appDriver app;
};

TEST_F(Rendering, StatusTextAtItsFourPlaces) {
    app->maxScore = -12;
    app->lifetimeLeft = 1234;
    app.frame();
    const frameRecord r = readFrame();
    const float ascent = static_cast<float>(ofBitmapFont::ascent());
    const std::map<float, std::string> expected = {
        {50.0f - ascent, "Quillmoor V0.2"},
        {90.0f - ascent, "Max score: -12"},
        {110.0f - ascent, "Current generation: 0"},
        {130.0f - ascent, "Current generation lifetime left: 1234"},
    };
    ASSERT_EQ(r.textByTop.size(), expected.size());
    for (const auto& line : expected) {
        SCOPED_TRACE(line.second);
        ASSERT_EQ(r.textByTop.count(line.first), 1u);
        EXPECT_EQ(r.textByTop.at(line.first), withoutBlanks(line.second));
        EXPECT_EQ(r.textLeftByTop.at(line.first), 50.0f);
    }
}

TEST_F(Rendering, DefaultTrackAndCarsBeforeTheFirstStep) {
    app.frame();
    const frameRecord r = readFrame();
    // 9 lines per border; no sensor line before any sensing.
    EXPECT_EQ(r.count(r.sceneLines, ofColor::green), 36u);
    EXPECT_EQ(r.count(r.sceneLines, ofColor::blue), 0u);
    EXPECT_EQ(r.count(r.sceneLines, ofColor::red), 400u);
    EXPECT_EQ(r.count(r.sceneTriangles, ofColor::red), 200u * 3u * ofRenderer::circleSegments);
    EXPECT_EQ(ofGetLineWidth(), 100.0f);
    EXPECT_EQ(r.views, 2);

    // The first heading: 8 units from the car along its direction.
    const car& first = app->cars[0];
    const ofVec3f tip = first.position + first.direction * 8.0f;
    ASSERT_GE(r.sceneLines.size(), 2u);
    EXPECT_EQ(r.sceneLines[0].x, first.position.x);
    EXPECT_EQ(r.sceneLines[0].y, first.position.y);
    EXPECT_EQ(r.sceneLines[0].z, first.position.z);
    EXPECT_EQ(r.sceneLines[1].x, tip.x);
    EXPECT_EQ(r.sceneLines[1].y, tip.y);
    EXPECT_EQ(r.sceneLines[1].z, tip.z);
    // The borders, point after point, as stored.
    std::vector<ofVec3f> green;
    for (const ofVertex& v : r.sceneLines) {
        if (sameColour(v, ofColor::green)) green.push_back(ofVec3f(v.x, v.y, v.z));
    }
    for (std::size_t i = 0; i + 1 < app->leftBorder.size(); i++) {
        EXPECT_EQ(green[2 * i], app->leftBorder[i]);
        EXPECT_EQ(green[2 * i + 1], app->leftBorder[i + 1]);
    }
}

// The depth test is off for the very first scene, on from then on, and
// always off for the panel, which comes last.
TEST_F(Rendering, PanelComesLastWithTheDepthTestOff) {
    glDisable(GL_DEPTH_TEST);  // OpenGL's initial state
    app.frame();
    frameRecord r = readFrame();
    EXPECT_FALSE(r.sceneDepthTest);
    EXPECT_TRUE(r.anyPanel);
    EXPECT_TRUE(r.panelDepthTestOff);
    EXPECT_TRUE(ofRendererIsEnabled(GL_DEPTH_TEST));
    app.frame();
    r = readFrame();
    EXPECT_TRUE(r.sceneDepthTest);
    EXPECT_TRUE(r.panelDepthTestOff);
}

TEST_F(Rendering, LivingCarsShowSensorLinesDeadOnesAreAzure) {
    appDriver::click(app->runToggle);
    app.frame();
    app.frame();
    app->neat.kill(3);  // keeps its hits, but shows none
    ASSERT_EQ(app->cars[3].sensorHits.size(), 6u);
    app->draw();
    app.frame();
    const frameRecord r = readFrame();
    const std::size_t alive = static_cast<std::size_t>(app->neat.aliveCount());
    const std::size_t dead = app->cars.size() - alive;
    ASSERT_GE(dead, 1u);
    EXPECT_EQ(r.count(r.sceneLines, ofColor::blue), 12u * alive);
    EXPECT_EQ(r.count(r.sceneLines, ofColor::azure), 2u * dead);
    EXPECT_EQ(r.count(r.sceneTriangles, ofColor::azure), dead * 3u * ofRenderer::circleSegments);
    EXPECT_EQ(r.count(r.sceneLines, ofColor::red), 2u * alive);
}

TEST_F(Rendering, SketchViewShowsOnlyTheOpenSketchAndThePanel) {
    appDriver::click(app->drawTrackToggle);
    for (auto p : {std::make_pair(100, 100), std::make_pair(300, 100), std::make_pair(300, 300)}) {
        appDriver::clickWindow(p.first, p.second);
    }
    app.frame();
    const frameRecord r = readFrame();
    EXPECT_TRUE(app->trackEditing);
    EXPECT_EQ(r.views, 1);  // no camera
    EXPECT_TRUE(r.sceneLines.empty() && r.sceneTriangles.empty());
    EXPECT_TRUE(r.textByTop.empty() || r.textByTop.begin()->first >= 320.0f);  // only the panel's texts
    ASSERT_GE(r.windowLines.size(), 4u);
    // Two white lines along the points as stored, z 10 included; no closing line.
    EXPECT_EQ(r.count(r.windowLines, ofColor::white), 4u);
    EXPECT_EQ(ofVec3f(r.windowLines[0].x, r.windowLines[0].y, r.windowLines[0].z), app->trackPoints[0]);
    EXPECT_EQ(ofVec3f(r.windowLines[3].x, r.windowLines[3].y, r.windowLines[3].z), app->trackPoints[2]);
}

TEST_F(Rendering, EndingATooShortSketchDrawsNothing) {
    appDriver::click(app->drawTrackToggle);
    appDriver::clickWindow(100, 100);
    app.frame();
    appDriver::click(app->drawTrackToggle);
    app.frame();
    EXPECT_EQ(ofGetRenderStats().vertices, 0u);
    EXPECT_EQ(ofGetRenderStats().commands, 0);
    // The next frame is the ordinary one again.
    app.frame();
    EXPECT_EQ(readFrame().count(readFrame().sceneLines, ofColor::green), 36u);
}

}  // namespace
