/*
 * Drawing calls append vertices to one buffer, plus commands that each cover a run of those
 * vertices under a header of primitive, depth test and view index. A call whose header matches the
 * last command grows that command; any other header starts a new one. Capabilities outside the
 * header flush what is pending. The Batching fixture clears depth testing and begins a frame both
 * before and after each test, because the renderer is shared. Other tests cover the frame-end
 * statistics, bitmap text layout, windowless defaults, the font's glyphs and style clamping.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include "ofBitmapFont.h"
#include "ofCamera.h"
#include "ofGL.h"
#include "ofGraphics.h"
#include "ofRenderer.h"

namespace {

// Every test starts a fresh frame with the depth test off.
class Batching : public ::testing::Test {
protected:
    // The one global renderer, so state left by one test would reach the next.
    ofRenderer& r = ofGetRenderer();
    void SetUp() override {
        // Depth testing is part of the header, so every test starts from the same value.
        glDisable(GL_DEPTH_TEST);
        r.setWindowSize(1024, 768);
        r.beginFrame();
    }
    void TearDown() override {
        glDisable(GL_DEPTH_TEST);
        r.beginFrame();
    }
};

}  // namespace

TEST_F(Batching, SameHeaderGrowsTheLastCommand) {
    ofSetColor(ofColor::red);
    ofDrawLine(0, 0, 10, 10);
    // Both lines share one command, holding 4 vertices.
    ofSetColor(ofColor::green);  // colour is per vertex, not per command
    ofDrawLine(glm::vec3(1, 2, 3), glm::vec3(4, 5, 6));
    ASSERT_EQ(r.getCommands().size(), 1u);
    EXPECT_EQ(r.getCommands()[0].count, 4u);
    EXPECT_EQ(r.getCommands()[0].header.primitive, ofPrimitive::lines);
    const auto& v = r.getVertices();
    EXPECT_EQ(v[1].x, 10.0f);
    EXPECT_EQ(v[2].z, 3.0f);
    EXPECT_EQ(v[0].r, 255);
    EXPECT_EQ(v[3].g, 255);
    EXPECT_EQ(v[3].r, 0);

    ofDrawCircle(50, 50, 5);              // triangles: a new command
    ofDrawRectangle(0, 0, 10, 10);        // triangles again: same command
    ofDrawBitmapString("Hi", 10, 20);     // text shares the atlas and the command
    ASSERT_EQ(r.getCommands().size(), 2u);
    EXPECT_EQ(r.getCommands()[1].first, 4u);
    // Trace: the circle takes 3 vertices per segment and the rectangle 6. "Hi" takes 2 glyphs
    // times 6, which is 12. The command starts at vertex 4, after the two lines.
    EXPECT_EQ(r.getCommands()[1].count, 3u * ofRenderer::circleSegments + 6u + 12u);
    ofRenderStats s = ofGetRenderStats();
    EXPECT_EQ(s.commands, 2);
    // Statistics count the live commands and vertices of the frame so far.
    EXPECT_EQ(s.vertices, r.getVertices().size());
}

TEST_F(Batching, DepthSwitchAndViewChangeStartNewCommands) {
    ofCamera camera;
    camera.setPosition(0, 0, 300);
    camera.lookAt(glm::vec3(0, 0, 0));

    ofDrawLine(0, 0, 1, 1);  // window view, depth off
    glEnable(GL_DEPTH_TEST);
    EXPECT_TRUE(ofRendererIsEnabled(GL_DEPTH_TEST));
    ofDrawLine(0, 0, 1, 1);  // depth on
    camera.begin();
    ofDrawLine(0, 0, 1, 1);  // camera view
    // Same header as the line before, so the command grows.
    ofDrawLine(0, 0, 2, 2);  // joins it
    camera.end();
    // Reusing index 1 lets this line join the command for view 1, giving it 3 lines or 6 vertices.
    camera.begin();          // the same view again keeps its index
    ofDrawLine(0, 0, 3, 3);
    camera.end();
    glDisable(GL_DEPTH_TEST);
    ofDrawLine(0, 0, 1, 1);  // back in window pixels, depth off
    // Disabling a capability that is already off starts no command, so the last two lines share
    // c[3]. The header of c[3] equals that of c[0], but the commands are not merged, since only
    // the last command grows.
    glDisable(GL_DEPTH_TEST);  // switching to the state in force changes nothing
    ofDrawLine(0, 0, 1, 1);

    const auto& c = r.getCommands();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_FALSE(c[0].header.depthTest);
    EXPECT_TRUE(c[1].header.depthTest);
    EXPECT_EQ(c[1].header.view, 0);
    EXPECT_TRUE(c[2].header.depthTest);
    EXPECT_EQ(c[2].header.view, 1);
    EXPECT_EQ(c[2].count, 6u);
    EXPECT_EQ(c[3].header, c[0].header);
    EXPECT_EQ(c[3].count, 4u);
    EXPECT_EQ(ofGetRenderStats().views, 2);
}

// Without a GL context, endFrame still records the commands and vertices as last-frame statistics,
// makes no draw calls or uploads, and empties both buffers.
TEST_F(Batching, FlushWithoutContextCountsButDrawsNothing) {
    ofDrawCircle(glm::vec3(1, 2, 3), 2.0f);
    ofDrawLine(0, 0, 1, 1);
    r.endFrame();
    ofRenderStats last = ofGetLastFrameRenderStats();
    EXPECT_EQ(last.commands, 2);
    EXPECT_EQ(last.vertices, 3u * ofRenderer::circleSegments + 2u);
    EXPECT_EQ(last.drawCalls, 0);
    EXPECT_EQ(last.bufferUploads, 0);
    EXPECT_TRUE(r.getCommands().empty());
    EXPECT_TRUE(r.getVertices().empty());
}

TEST_F(Batching, OtherCapabilitiesFlushWhatIsPending) {
    ofDrawLine(0, 0, 1, 1);
    // GL_BLEND is not part of the header, so enabling it flushes the pending line: no commands
    // remain, and one flush is counted.
    glEnable(GL_BLEND);  // not batched state: pending shapes go first
    EXPECT_TRUE(r.getCommands().empty());
    EXPECT_EQ(ofGetRenderStats().commands, 1);
    EXPECT_EQ(ofGetRenderStats().flushes, 1);
    glDisable(GL_BLEND);
    EXPECT_FALSE(ofRendererIsEnabled(GL_BLEND));
}

TEST_F(Batching, CircleIsFilledInTheCentresPlane) {
    ofDrawCircle(glm::vec3(10, 20, 7), 2.0f);
    for (const ofVertex& v : r.getVertices()) {
        EXPECT_EQ(v.z, 7.0f);
        float dx = v.x - 10.0f, dy = v.y - 20.0f;
        // Every vertex lies in the plane z = 7 within radius 2, with slack for rounding.
        EXPECT_LE(dx * dx + dy * dy, 4.0f + 1e-4f);
    }
    EXPECT_EQ(r.getVertices()[0].x, 10.0f);  // every triangle has the centre
    EXPECT_EQ(r.getVertices()[0].y, 20.0f);
}

TEST_F(Batching, TextStandsOnItsBaselineInEightByThirteenCells) {
    ofDrawBitmapString("A B", 50, 90);
    const auto& v = r.getVertices();
    // Trace: 3 cells 8 pixels wide span x 50 to 74. The top sits ascent above the baseline at 90,
    // and the bottom 13 below that top. The space emits no quad, so 2 glyphs times 6 gives 12
    // vertices.
    ASSERT_EQ(v.size(), 12u);  // the space costs nothing
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const ofVertex& p : v) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    EXPECT_EQ(minX, 50.0f);
    EXPECT_EQ(maxX, 50.0f + 3 * 8);
    EXPECT_EQ(minY, 90.0f - ofBitmapFont::ascent());
    EXPECT_EQ(maxY, 90.0f - ofBitmapFont::ascent() + 13);
    EXPECT_EQ(ofBitmapFont::cellWidth(), 8);
    EXPECT_EQ(ofBitmapFont::cellHeight(), 13);
}

TEST_F(Batching, TextUnderACameraIsLaidOutInWindowPixelsAtTheProjectedAnchor) {
    ofCamera camera;
    camera.setPosition(0, 0, 300);
    camera.lookAt(glm::vec3(0, 0, 0));
    camera.begin();
    // The anchor is projected by the camera, and the glyph is laid out in window pixels under view
    // 0.
    ofDrawBitmapString("I", 0, 0);           // the origin: the window's centre
    camera.setPosition(0, 0, -300);          // origin now behind the camera...
    camera.lookAt(glm::vec3(0, 0, -600));    // ...which looks away from it
    camera.begin();
    // An anchor behind the camera adds no vertices, which is why only 6 remain.
    ofDrawBitmapString("I", 0, 0);           // not drawn
    camera.end();
    ASSERT_EQ(r.getCommands().size(), 1u);
    EXPECT_EQ(r.getCommands()[0].header.view, 0);
    const auto& v = r.getVertices();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(v[0].x, 512.0f, 1e-3f);
    EXPECT_NEAR(v[0].y, 384.0f - ofBitmapFont::ascent(), 1e-3f);
    // After end, the current view returns to the window view.
    EXPECT_EQ(r.currentView(), 0);
}

TEST(Renderer, WithoutAWindowTheSizeIs1024By768) {
    ofRenderer fresh;
    EXPECT_EQ(fresh.getWidth(), 1024);
    EXPECT_EQ(fresh.getHeight(), 768);
    EXPECT_FALSE(fresh.hasGL());
    // A zero size must still give finite view matrices, which the loop below checks.
    fresh.setWindowSize(0, 0);  // a minimised window must not break the views
    fresh.addLine({0, 0, 0}, {1, 1, 0}, ofColor::white);
    for (float m : {fresh.viewMatrix(0)[0][0], fresh.viewMatrix(0)[1][1]}) EXPECT_TRUE(std::isfinite(m));
}

TEST(BitmapFont, HasGlyphsForThePrintableCharacters) {
    for (char c = '!'; c <= '~'; ++c) EXPECT_FALSE(ofBitmapFont::blank(c)) << c;
    EXPECT_TRUE(ofBitmapFont::blank(' '));
    EXPECT_TRUE(ofBitmapFont::blank('\t'));
    // A column outside the 8-pixel cell reads as unset.
    EXPECT_FALSE(ofBitmapFont::pixel('A', 100, 0));
    // Letters without descenders stay above the baseline.
    for (int y = ofBitmapFont::ascent(); y < ofBitmapFont::cellHeight(); ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_FALSE(ofBitmapFont::pixel('H', x, y));
    }
    bool below = false;
    // 'g' lights a pixel on the ascent row, below H's empty rows.
    for (int x = 0; x < 8; ++x) below = below || ofBitmapFont::pixel('g', x, ofBitmapFont::ascent());
    EXPECT_TRUE(below);
    auto atlas = ofBitmapFont::atlasPixels();
    // The atlas holds one entry per pixel of its width times height.
    EXPECT_EQ(atlas.size(), static_cast<std::size_t>(ofBitmapFont::atlasWidth() * ofBitmapFont::atlasHeight()));
}

TEST(Graphics, StyleAndDefaults) {
    // Each channel is clamped to 0..255: 300 becomes 255 and -4 becomes 0.
    ofSetColor(300, -4, 12);
    EXPECT_EQ(ofGetCurrentColor(), ofColor(255, 0, 12));
    ofSetLineWidth(100.0f);
    // Line width is stored as given, with no clamping.
    EXPECT_EQ(ofGetLineWidth(), 100.0f);
    ofBackground(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(ofGetBackgroundColor(), ofColor(0, 0, 0, 255));
    EXPECT_EQ(ofToString(-42), "-42");
    EXPECT_EQ(ofToString(2000), "2000");
    EXPECT_EQ(ofToString(0), "0");
    ofSetColor(ofColor::white);
}
