#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "guiFixture.h"

namespace {

using routingTest = guiTest;
using events = std::vector<std::string>;

// Outside the panel, which spans x 700..900 from y 320 down.
constexpr float outX = 100.0f;
constexpr float outY = 100.0f;

TEST_F(routingTest, eventsOverThePanelOrStartedOnItAreThePanels) {
    buildPanel();
    const float rowX = centreX(fields[3]);
    const float rowY = centreY(fields[3]);
    const float headerY = panel.getY() + 5.0f;
    struct script {
        const char* what;
        std::function<void()> act;
        events reachingApp;
    };
    const script cases[] = {
        {"click on a row", [&] { clickAt(rowX, rowY); }, {}},
        {"click on the header", [&] { clickAt(710.0f, headerY); }, {}},
        {"press outside, release over the panel",
         [&] {
             ofNotifyMousePressed(outX, outY, 0);
             ofNotifyMouseReleased(rowX, rowY, 0);
         },
         {"pressed 100 100 0"}},
        {"press on the panel, drag and release outside",
         [&] {
             ofNotifyMousePressed(rowX, rowY, 2);
             ofNotifyMouseDragged(outX, outY, 2);
             ofNotifyMouseReleased(outX, outY, 2);
         },
         {}},
        {"press and release outside",
         [&] {
             ofNotifyMousePressed(outX, outY, 0);
             ofNotifyMouseDragged(outX + 1.5f, outY, 0);
             ofNotifyMouseReleased(outX + 2.5f, outY, 0);
         },
         {"pressed 100 100 0", "dragged 101 100 0", "released 102 100 0"}},
        {"drag from outside over the panel",
         [&] {
             ofNotifyMousePressed(outX, outY, 0);
             ofNotifyMouseDragged(rowX, rowY, 0);
             ofNotifyMouseReleased(outX, outY, 0);
         },
         {"pressed 100 100 0", "released 100 100 0"}},
        {"wheel and moves",
         [&] {
             ofNotifyMouseScrolled(rowX, rowY, 0.0f, 1.0f);
             ofNotifyMouseMoved(rowX, rowY);
             ofNotifyMouseScrolled(outX, outY, 0.0f, 1.0f);
             ofNotifyMouseMoved(outX, outY);
         },
         {"scrolled 100 100 -1", "moved 100 100 -1"}},
    };
    for (const script& c : cases) {
        SCOPED_TRACE(c.what);
        app.events.clear();
        c.act();
        EXPECT_EQ(app.events, c.reachingApp);
    }
}

// The panel's edges: left and top inside, right and bottom outside.
TEST_F(routingTest, thePanelsRectangleDecides) {
    buildPanel();
    const float right = panel.getX() + panel.getWidth();
    const float bottom = panel.getY() + panel.getHeight();
    ofNotifyMouseScrolled(700.0f, 320.0f, 0.0f, 1.0f);
    ofNotifyMouseScrolled(right - 0.5f, bottom - 0.5f, 0.0f, 1.0f);
    EXPECT_TRUE(app.events.empty());
    ofNotifyMouseScrolled(699.5f, 330.0f, 0.0f, 1.0f);
    ofNotifyMouseScrolled(right, 330.0f, 0.0f, 1.0f);
    ofNotifyMouseScrolled(750.0f, bottom, 0.0f, 1.0f);
    EXPECT_EQ(app.events.size(), 3u);
}

// The release of a press taken before a new setup is still the panel's.
TEST_F(routingTest, aPressHeldAcrossSetupKeepsItsRelease) {
    buildPanel();
    press(setValuesButton);
    EXPECT_TRUE(setValuesButton);
    buildPanel();
    EXPECT_FALSE(setValuesButton);
    ofNotifyMouseReleased(outX, outY, 0);
    EXPECT_TRUE(app.events.empty());
    EXPECT_FALSE(setValuesButton);
    // That release ended the hold: the next one outside is the application's.
    ofNotifyMouseReleased(outX, outY, 0);
    EXPECT_EQ(app.events, events{"released 100 100 0"});
}

// A panel stops routing when it goes, and a copy routes on its own.
TEST_F(routingTest, routingLastsAsLongAsThePanel) {
    ofxPanel neverSetUp;
    ofNotifyMouseScrolled(5.0f, 5.0f, 0.0f, 1.0f);  // an empty panel at (0, 0) takes nothing
    EXPECT_EQ(app.events.size(), 1u);

    ofxToggle toggle;
    auto original = std::make_unique<ofxPanel>();
    original->setup("a", "a.xml", 0.0f, 0.0f);
    original->setup("a", "a.xml", 0.0f, 0.0f);  // set up twice, registered once
    original->add(toggle.setup("t", false));
    auto copy = std::make_unique<ofxPanel>(*original);
    original.reset();

    click(toggle);
    EXPECT_TRUE(toggle);  // the copy took the click
    EXPECT_EQ(app.events.size(), 1u);
    copy.reset();

    click(toggle);
    EXPECT_TRUE(toggle);
    EXPECT_EQ(app.events.size(), 3u);  // press and release reach the application
}

}  // namespace
