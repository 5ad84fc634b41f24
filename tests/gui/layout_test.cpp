/*
 * Checks how the program's panel lays out its 13 controls and how it meets bad input. The panel
 * gives each added control its own x and the width in force at the panel's last setup, stacks it
 * below the header and the control before it, and grows to hold it. A setup empties the panel.
 * Refused additions and sizes each print a line on standard error and change nothing.
 */
#include <algorithm>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "guiFixture.h"

namespace {

using layoutTest = guiTest;

// Every control at the panel's x and width, below the header and the one above.
void expectStacked(const ofxPanel& panel, float width) {
    ASSERT_EQ(panel.getControls().size(), 13u);
    EXPECT_EQ(panel.getWidth(), width);
    // The header takes one default height. Each control must then start at or below the bottom of
    // the one before it, so gaps are allowed but overlaps are not.
    float lowestFree = panel.getY() + ofxBaseGui::getDefaultHeight();  // below the header
    for (const ofxBaseGui* control : panel.getControls()) {
        SCOPED_TRACE(control->getName());
        EXPECT_EQ(control->getX(), 700.0f);
        EXPECT_EQ(control->getWidth(), width);
        EXPECT_EQ(control->getHeight(), 18.0f);
        EXPECT_GE(control->getY(), lowestFree);
        lowestFree = control->getY() + control->getHeight();
    }
    // The panel's rectangle holds all of them.
    EXPECT_LE(lowestFree, panel.getY() + panel.getHeight());
}

TEST_F(layoutTest, thirteenControlsStackFromTheHeaderDownAtThePanelsWidth) {
    buildPanel();
    EXPECT_EQ(panel.getName(), "Quillmoor");
    EXPECT_EQ(panel.getX(), 700.0f);
    EXPECT_EQ(panel.getY(), 320.0f);
    expectStacked(panel, 200.0f);
    EXPECT_EQ(panel.getControls()[0], &fields[0]);
    EXPECT_EQ(panel.getControls()[12], &runToggle);
}

// The width in force at the panel's setup holds until its next setup.
TEST_F(layoutTest, newDefaultWidthShowsFromTheNextSetupOn) {
    EXPECT_EQ(ofxBaseGui::getDefaultWidth(), 200.0f);
    EXPECT_EQ(ofxBaseGui::getDefaultHeight(), 18.0f);
    buildPanel();
    // Setting up again empties the panel at the current width of 200. The 300 set afterwards must
    // not reach the controls added next.
    panel.setup("Quillmoor", "Configuration System", 700.0f, 320.0f);
    ofxBaseGui::setDefaultWidth(300.0f);
    // Controls set up at 300 still take the panel's 200 when added.
    for (std::size_t i = 0; i < 9; i++) panel.add(fields[i].setup(fieldLabels[i], fieldTexts[i]));
    panel.add(setValuesButton.setup("Set values", 300.0f, 18.0f));
    panel.add(drawTrackToggle.setup("Draw track", false, 300.0f, 18.0f));
    panel.add(trackWidthField.setup("Track width", "25.000000"));
    panel.add(runToggle.setup("Run!", false, 300.0f, 18.0f));
    expectStacked(panel, 200.0f);

    // A fresh buildPanel reads 300 as the default, so the panel and every control, the button
    // included, now take 300.
    buildPanel();
    expectStacked(panel, 300.0f);
    EXPECT_EQ(setValuesButton.getWidth(), 300.0f);
}

TEST_F(layoutTest, setupDropsEveryControlAndAControlKeepsItsHeight) {
    buildPanel();
    panel.setup("Quillmoor", "Configuration System", 10.0f, 20.0f);
    const float emptyHeight = panel.getHeight();
    EXPECT_TRUE(panel.getControls().empty());
    EXPECT_EQ(panel.getX(), 10.0f);

    // The panel overrides the button's width of 50 with its own 200, but keeps its height of 40,
    // and the panel grows by at least that much.
    ofxButton tall;
    panel.add(tall.setup("tall", 50.0f, 40.0f));
    EXPECT_EQ(tall.getWidth(), 200.0f);
    EXPECT_EQ(tall.getHeight(), 40.0f);
    EXPECT_GE(tall.getY(), 20.0f + emptyHeight);
    EXPECT_GE(panel.getHeight(), emptyHeight + 40.0f);
    // Setting up again empties the panel, so it holds no pointer to tall once tall is destroyed.
    panel.setup();  // before tall goes out of scope
}

// Bad input is refused with one line on standard error; the panel goes on.
TEST_F(layoutTest, refusedAdditionsAndSizesLeaveThePanelAsItWas) {
    buildPanel();
    const float height = panel.getHeight();
    ofxGuiGroup group;
    struct refusal {
        const char* what;
        std::function<void()> act;
    };
    const refusal cases[] = {
        {"null control", [&] { panel.add(nullptr); }},
        {"control already in", [&] { panel.add(&runToggle); }},
        {"group inside", [&] { panel.add(&group); }},
        {"panel inside itself", [&] { panel.add(&panel); }},
    };
    for (const refusal& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        c.act();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(panel.getControls().size(), 13u);
        EXPECT_EQ(panel.getHeight(), height);
    }

    // Each bad value is refused three times: as default width, as default height and as the
    // button's width, giving three lines. The defaults stay 200 and 18, and the button takes both,
    // so its 10 becomes 18 as well.
    for (float bad : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        testing::internal::CaptureStderr();
        ofxBaseGui::setDefaultWidth(bad);
        ofxBaseGui::setDefaultHeight(bad);
        ofxButton b;
        b.setup("b", bad, 10.0f);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 3) << err;
        EXPECT_EQ(ofxBaseGui::getDefaultWidth(), 200.0f);
        EXPECT_EQ(ofxBaseGui::getDefaultHeight(), 18.0f);
        EXPECT_EQ(b.getWidth(), 200.0f);
        EXPECT_EQ(b.getHeight(), 18.0f);
    }
}

}  // namespace
