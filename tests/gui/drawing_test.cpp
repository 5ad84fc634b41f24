#include <gtest/gtest.h>

#include "guiFixture.h"
#include "ofRenderer.h"

namespace {

using drawingTest = guiTest;

// Long labels, long texts, a focused field and a ticked toggle: nothing the
// panel draws leaves its rectangle, at either width.
TEST_F(drawingTest, everythingDrawnStaysInsideThePanel) {
    for (float width : {200.0f, 300.0f, 40.0f}) {
        SCOPED_TRACE(width);
        ofxBaseGui::setDefaultWidth(width);
        buildPanel();
        fields[2] = std::string(80, '8');
        click(fields[2]);
        key(OF_KEY_HOME);
        click(runToggle);
        press(setValuesButton);

        ofGetRenderer().beginFrame();
        panel.draw();
        const auto& vertices = ofGetRenderer().getVertices();
        ASSERT_FALSE(vertices.empty());
        for (const ofVertex& v : vertices) {
            ASSERT_GE(v.x, panel.getX());
            ASSERT_LE(v.x, panel.getX() + panel.getWidth());
            ASSERT_GE(v.y, panel.getY());
            ASSERT_LE(v.y, panel.getY() + panel.getHeight());
        }
        release(setValuesButton);
    }
}

}  // namespace
