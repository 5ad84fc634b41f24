#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "guiFixture.h"

namespace {

using buttonTest = guiTest;
using toggleTest = guiTest;
using fieldTest = guiTest;

// The application reads the button once a frame, between batches of events.
TEST_F(buttonTest, aPressAndReleaseInOneBatchIsNeverSeen) {
    buildPanel();
    EXPECT_FALSE(setValuesButton);
    click(setValuesButton);
    EXPECT_FALSE(setValuesButton);
}

TEST_F(buttonTest, heldOverSeveralReadsItReadsTrueUntilTheRelease) {
    buildPanel();
    press(setValuesButton);
    for (int read = 0; read < 3; read++) {
        EXPECT_TRUE(setValuesButton) << "read " << read;
        // Dragging off it, even out of the panel, keeps it held.
        ofNotifyMouseDragged(100.0f + read, 100.0f, 0);
    }
    ofNotifyMouseReleased(100.0f, 100.0f, 0);  // released elsewhere
    EXPECT_FALSE(setValuesButton);
}

TEST_F(buttonTest, setupMakesItFalseAndOnlyTheLeftButtonPressesIt) {
    buildPanel();
    press(setValuesButton);
    setValuesButton.setup("Set values", 200.0f, 18.0f);
    EXPECT_FALSE(setValuesButton);
    release(setValuesButton);
    EXPECT_FALSE(setValuesButton);

    ofNotifyMousePressed(centreX(setValuesButton), centreY(setValuesButton), 2);
    EXPECT_FALSE(setValuesButton);
    ofNotifyMouseReleased(centreX(setValuesButton), centreY(setValuesButton), 2);
    press(fields[0]);  // a press on another row
    EXPECT_FALSE(setValuesButton);
    release(fields[0]);
}

TEST_F(toggleTest, aClickFlipsItAndAClickOutsideItDoesNot) {
    buildPanel();
    click(runToggle);
    EXPECT_TRUE(runToggle);
    EXPECT_FALSE(drawTrackToggle);
    click(runToggle);
    EXPECT_FALSE(runToggle);

    clickAt(runToggle.getX() + 5.0f, runToggle.getY() + runToggle.getHeight() + 0.5f);  // just below
    clickAt(runToggle.getX() - 1.0f, centreY(runToggle));  // just left of the panel
    click(trackWidthField);
    EXPECT_FALSE(runToggle);

    runToggle = true;
    EXPECT_TRUE(runToggle);
    runToggle.setup("Run!", false, 200.0f, 18.0f);
    EXPECT_FALSE(runToggle);
}

// Each row: keys pressed on a field holding "0.01", just after a click on it.
TEST_F(fieldTest, keysEditTheText) {
    struct edit {
        const char* what;
        std::vector<int> keys;
        std::string text;
    };
    const edit cases[] = {
        {"typing appends", {'2', '5'}, "0.0125"},
        {"backspace", {OF_KEY_BACKSPACE, OF_KEY_BACKSPACE}, "0."},
        {"home then delete", {OF_KEY_HOME, OF_KEY_DEL}, ".01"},
        {"left, left, insert", {OF_KEY_LEFT, OF_KEY_LEFT, 'x'}, "0.x01"},
        {"home, right, end", {OF_KEY_HOME, OF_KEY_RIGHT, 'a', OF_KEY_END, 'b'}, "0a.01b"},
        {"backspace at the start", {OF_KEY_HOME, OF_KEY_BACKSPACE, '-'}, "-0.01"},
        {"delete and right at the end", {OF_KEY_DEL, OF_KEY_RIGHT, '9'}, "0.019"},
        {"left past the start", {OF_KEY_LEFT, OF_KEY_LEFT, OF_KEY_LEFT, OF_KEY_LEFT, OF_KEY_LEFT, '1'}, "10.01"},
        {"everything erased", {OF_KEY_BACKSPACE, OF_KEY_BACKSPACE, OF_KEY_BACKSPACE, OF_KEY_BACKSPACE,
                               OF_KEY_BACKSPACE, ' ', '~'}, " ~"},
        {"keys without a glyph", {OF_KEY_UP, OF_KEY_TAB, 200, 0x263a, -1, 31}, "0.01"},
        {"enter ends the edit", {'1', OF_KEY_RETURN, '2'}, "0.011"},
    };
    for (const edit& c : cases) {
        SCOPED_TRACE(c.what);
        buildPanel();
        click(fields[0]);
        for (int k : c.keys) key(k);
        EXPECT_EQ(static_cast<const std::string&>(fields[0]), c.text);
    }
}

TEST_F(fieldTest, anEditEndsOnAPressElsewhere) {
    buildPanel();
    type("7");  // not editing yet
    click(fields[8]);
    type("1");
    click(fields[7]);  // another field takes over
    type("2");
    clickAt(100.0f, 100.0f);  // outside the panel
    type("3");
    click(fields[7]);
    ofNotifyMousePressed(centreX(fields[7]), centreY(fields[7]), 2);  // a right press on it keeps the edit
    type("4");
    ofNotifyMouseReleased(centreX(fields[7]), centreY(fields[7]), 2);
    clickAt(panel.getX() + 5.0f, panel.getY() + 5.0f);  // the header
    type("5");
    EXPECT_EQ(static_cast<const std::string&>(fields[8]), "51");
    EXPECT_EQ(static_cast<const std::string&>(fields[7]), "300024");
    // Only the keys typed outside an edit reached the application's key
    // handlers; their releases all did.
    EXPECT_EQ(std::count(app.events.begin(), app.events.end(), "keyPressed 55"), 1);  // '7'
    EXPECT_EQ(std::count(app.events.begin(), app.events.end(), "keyPressed 51"), 1);  // '3'
    EXPECT_EQ(std::count(app.events.begin(), app.events.end(), "keyPressed 53"), 1);  // '5'
    EXPECT_EQ(std::count(app.events.begin(), app.events.end(), "keyPressed 49"), 0);  // '1'
    EXPECT_EQ(std::count(app.events.begin(), app.events.end(), "keyReleased 49"), 1);
}

// Escape ends the edit and, as every Escape, still asks the program to end.
TEST_F(fieldTest, escapeEndsTheEditWithoutReachingTheApplication) {
    buildPanel();
    click(trackWidthField);
    key(OF_KEY_ESC);
    type("w");
    EXPECT_EQ(static_cast<const std::string&>(trackWidthField), "25.000000");
    EXPECT_TRUE(ofExitRequested());
    EXPECT_EQ(std::count(app.events.begin(), app.events.end(), "keyPressed 27"), 0);
    EXPECT_EQ(std::count(app.events.begin(), app.events.end(), "keyPressed 119"), 1);
}

// Assigning a shorter text while editing keeps the insertion point inside it.
TEST_F(fieldTest, assignmentAndSetupReplaceTheText) {
    buildPanel();
    click(fields[3]);  // "0.0009", insertion point at 6
    fields[3] = std::string("12");
    key(OF_KEY_BACKSPACE);
    type("3");
    EXPECT_EQ(static_cast<const std::string&>(fields[3]), "13");

    fields[3].setup("Speed increment", "0.5");
    type("9");  // setup ended the edit
    EXPECT_EQ(static_cast<const std::string&>(fields[3]), "0.5");
    EXPECT_EQ(fields[3].getName(), "Speed increment");
}

}  // namespace
