/*
 * Checks the "Set values" press. On success it reads all ten text fields, applies them and
 * restarts every car on its start while keeping the running count. It then writes the values in
 * force back to the fields, prints the drift strength on two lines, and rebuilds the panel with 13
 * controls and every toggle clear. A single bad text refuses the whole press: nothing is applied,
 * the run goes on, the typed texts stay and one line naming the field and the text goes to
 * standard error. While drawing, the press is ignored, but the track width follows its field each
 * frame, reporting each bad text once.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appDriver.h"
#include "capturedCout.h"

// "Set values": parsing, the restart, the rebuilt panel, and refused presses.

namespace {

using textField = ofxInputField<std::string>;

// The field converts to its text, which the comparisons below use.
std::string textOf(const textField& field) { return field; }

class SetValues : public ::testing::Test {
protected:
    void SetUp() override { std::srand(11); }

    // Collects the texts in panel order, the order of the expected list in the first test.
    std::vector<std::string> parameterTexts() {
        std::vector<std::string> texts;
        for (const textField* f : {&app->rotationSpeedField, &app->rotationMaxSpeedField,
                                   &app->rotationDeteriorationField, &app->speedIncrementField, &app->speedMaxField,
                                   &app->speedDeteriorationField, &app->speedRatioField, &app->maxLifeSpanField,
                                   &app->driftStrengthField, &app->trackWidthField}) {
            texts.push_back(textOf(*f));
        }
        return texts;
    }

    appDriver app;
};

TEST_F(SetValues, PressWithoutEditsAppliesInitialTextsAndShowsValuesInForce) {
    capturedCout out;
    app.pressSetValues();

    // Two lines of 5: the drift strength in force, each flushed, as the next check requires.
    EXPECT_EQ(out.text(), "5\n5\n");
    EXPECT_GE(out.flushes(), 2);
    // maxLifeSpan takes the field's 3000, yet lifetimeLeft keeps 2000 until the next generation.
    EXPECT_EQ(app->maxLifeSpan, 3000);
    EXPECT_EQ(app->lifetimeLeft, 2000);  // a restart keeps the running count
    EXPECT_EQ(app->rotationSpeed, 0.01f);
    EXPECT_EQ(app->speedIncrement, 0.0009f);
    EXPECT_EQ(app->trackWidth, 25.0f);
    // Floats come back in std::to_string form with six decimals, ints plain.
    EXPECT_EQ(parameterTexts(), (std::vector<std::string>{"0.010000", "1.500000", "0.200000", "0.000900",
                                                          "0.800000", "0.040000", "4.000000", "3000", "5",
                                                          "25.000000"}));
    EXPECT_FALSE(static_cast<bool>(app->setValuesButton));
    EXPECT_FALSE(static_cast<bool>(app->runToggle));
    EXPECT_FALSE(static_cast<bool>(app->drawTrackToggle));
    EXPECT_EQ(app->panel.getControls().size(), 13u);
}

// The 300 of the first press shows only from the next panel set-up on.
TEST_F(SetValues, DefaultWidthOf300ShowsFromTheSecondPress) {
    capturedCout out;
    app.pressSetValues();
    // The first press sets the default width to 300, but the panel already built keeps 200; only
    // the second rebuild uses 300 for every control, each 18 high.
    EXPECT_EQ(app->panel.getWidth(), 200.0f);
    EXPECT_EQ(app->runToggle.getWidth(), 200.0f);
    EXPECT_EQ(ofxBaseGui::getDefaultWidth(), 300.0f);
    app.pressSetValues();
    EXPECT_EQ(app->panel.getWidth(), 300.0f);
    for (const ofxBaseGui* control : app->panel.getControls()) {
        EXPECT_EQ(control->getWidth(), 300.0f) << control->getName();
        EXPECT_EQ(control->getHeight(), 18.0f) << control->getName();
    }
}

TEST_F(SetValues, HeldPressActsOnceAndIsIgnoredWhileDrawing) {
    capturedCout out;
    // Held over three frames and then released, the press still acts once, so the output stays two
    // lines.
    ofNotifyMousePressed(appDriver::centreX(app->setValuesButton), appDriver::centreY(app->setValuesButton), 0);
    app.frames(3);
    ofNotifyMouseReleased(appDriver::centreX(app->setValuesButton), appDriver::centreY(app->setValuesButton), 0);
    app.frame();
    EXPECT_EQ(out.text(), "5\n5\n");

    // While drawing, the press is ignored, so the typed 9 does not reach driftStrength.
    appDriver::click(app->drawTrackToggle);
    app->driftStrengthField = "9";
    app.pressSetValues();
    appDriver::click(app->drawTrackToggle);
    app.frame();
    EXPECT_EQ(out.text(), "5\n5\n");
    EXPECT_EQ(app->driftStrength, 5);
}

// Only one expected value applies to each case: floatValue for a float target, intValue for an int
// target.
struct parsedCase {
    textField ofApp::*field;  // the field typed into
    const char* text;         // what was typed
    float floatValue;         // expected in a float target
    int intValue;             // expected in an int target
};

// Leading blanks are skipped and trailing junk ignored. An int target stops at the first
// non-digit, so "1e3" gives 1 and "3000.9" gives 3000, while a float target reads "1e3" as 1000.
// Drift strength accepts 1 through 10000.
TEST_F(SetValues, TextsConvertAsTheStandardLibraryReadsThem) {
    const parsedCase cases[] = {
        {&ofApp::speedMaxField, "  0.5", 0.5f, 0},
        {&ofApp::speedMaxField, "0.5abc", 0.5f, 0},
        {&ofApp::speedMaxField, "1e3", 1000.0f, 0},
        {&ofApp::speedMaxField, "-5", -5.0f, 0},
        {&ofApp::maxLifeSpanField, "3000.9", 0.0f, 3000},
        {&ofApp::maxLifeSpanField, "1e3", 0.0f, 1},
        {&ofApp::maxLifeSpanField, "-5", 0.0f, -5},
        {&ofApp::driftStrengthField, "1", 0.0f, 1},
        {&ofApp::driftStrengthField, "10000", 0.0f, 10000},
        {&ofApp::trackWidthField, "-5", -5.0f, 0},
    };
    for (const parsedCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A reseeded, fresh driver per case keeps one case's press from affecting the next.
        std::srand(11);
        appDriver a;
        (*a).*c.field = c.text;
        capturedCout out;
        a.pressSetValues();
        if (c.field == &ofApp::speedMaxField) {
            EXPECT_EQ(a->speedMax, c.floatValue);
        }
        if (c.field == &ofApp::trackWidthField) {
            EXPECT_EQ(a->trackWidth, c.floatValue);
        }
        if (c.field == &ofApp::maxLifeSpanField) {
            EXPECT_EQ(a->maxLifeSpan, c.intValue);
        }
        if (c.field == &ofApp::driftStrengthField) {
            EXPECT_EQ(a->driftStrength, c.intValue);
            // Every car's direction history is resized to the new drift strength.
            EXPECT_EQ(a->cars[0].directionHistory.size(), static_cast<std::size_t>(c.intValue));
        }
    }
}

// Floats come back with six decimals, so a second press rounds them.
TEST_F(SetValues, WrittenBackFloatsRoundToSixDecimals) {
    // The float keeps 0.0000123, but its six-decimal text is "0.000012", which a second press then
    // applies. The text "0.000000" written for 0.0000004 turns speedDeterioration into 0.
    app->speedIncrementField = "0.0000123";
    app->speedDeteriorationField = "0.0000004";
    capturedCout out;
    app.pressSetValues();
    EXPECT_EQ(app->speedIncrement, 0.0000123f);
    EXPECT_EQ(textOf(app->speedIncrementField), "0.000012");
    app.pressSetValues();
    EXPECT_EQ(app->speedIncrement, 0.000012f);
    EXPECT_EQ(app->speedDeterioration, 0.0f);
}

struct refusedCase {
    textField ofApp::*field;  // the field typed into
    const char* label;        // its label, named in the message
    const char* text;         // the text that must be refused
};

// A bad text refuses the whole press: nothing applied, no restart, the typed
// texts stay for correcting, one line on standard error naming field and text.
TEST_F(SetValues, BadTextRefusesThePressAndKeepsEverything) {
    // Refused are an empty or blank text, a non-number, a float out of range (1e39), inf, nan, an
    // int out of range, leading junk, and a drift strength outside 1 to 10000.
    const refusedCase cases[] = {
        {&ofApp::rotationSpeedField, "Rotation speed", ""},
        {&ofApp::speedMaxField, "Speed maximum", "fast"},
        {&ofApp::speedRatioField, "Speed ratio forward backward", "1e39"},
        {&ofApp::speedIncrementField, "Speed increment", "inf"},
        {&ofApp::rotationMaxSpeedField, "Rotation maximum speed", "nan"},
        {&ofApp::maxLifeSpanField, "Max generation life span", "99999999999"},
        {&ofApp::maxLifeSpanField, "Max generation life span", "x12"},
        {&ofApp::driftStrengthField, "Drift strength", "0"},
        {&ofApp::driftStrengthField, "Drift strength", "-3"},
        {&ofApp::driftStrengthField, "Drift strength", "10001"},
        {&ofApp::trackWidthField, "Track width", " "},
    };
    for (const refusedCase& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " = '" + c.text + "'");
        std::srand(11);
        appDriver a;
        // Running before the press lets the test see that a refused press does not stop the run.
        appDriver::click(a->runToggle);
        a.frame();
        // A good text before the bad one must not slip through either.
        a->rotationDeteriorationField = "0.7";
        (*a).*c.field = c.text;
        const int generationBefore = a->neat.getGeneration();
        const int lifetimeBefore = a->lifetimeLeft;

        capturedCout out;
        ::testing::internal::CaptureStderr();
        ofNotifyMousePressed(appDriver::centreX(a->setValuesButton), appDriver::centreY(a->setValuesButton), 0);
        // Three held frames give one error line, yet the run ticks all three frames.
        a.frames(3);  // held: said once
        ofNotifyMouseReleased(appDriver::centreX(a->setValuesButton), appDriver::centreY(a->setValuesButton), 0);
        const std::string err = ::testing::internal::GetCapturedStderr();

        EXPECT_EQ(out.text(), "");
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(std::string("\"") + c.label + "\""), std::string::npos) << err;
        EXPECT_NE(err.find(std::string("\"") + c.text + "\""), std::string::npos) << err;
        EXPECT_TRUE(a->running);  // no restart: the run goes on
        EXPECT_EQ(a->lifetimeLeft, lifetimeBefore - 3);
        EXPECT_EQ(a->neat.getGeneration(), generationBefore);
        // The values in force stay those from before any press (maxLifeSpan 2000, not the field's
        // 3000), and the good 0.7 typed alongside is not applied.
        EXPECT_EQ(a->rotationDeterioration, 0.2f);
        EXPECT_EQ(a->maxLifeSpan, 2000);
        EXPECT_EQ(a->driftStrength, 5);
        EXPECT_EQ(a->trackWidth, 25.0f);
        EXPECT_EQ(a->speedMax, 0.8f);
        EXPECT_EQ(textOf((*a).*c.field), c.text);
        EXPECT_EQ(textOf(a->rotationDeteriorationField), "0.7");

        // Corrected, the next press applies.
        (*a).*c.field = "3";
        a.pressSetValues();
        EXPECT_EQ(a->rotationDeterioration, 0.7f);
        EXPECT_EQ(out.text(), a->driftStrength == 3 ? "3\n3\n" : "5\n5\n");
    }
}

TEST_F(SetValues, TrackWidthFollowsItsTextWhileDrawingAndReportsABadTextOnce) {
    appDriver::click(app->drawTrackToggle);
    app->trackWidthField = "40";
    app.frame();
    EXPECT_EQ(app->trackWidth, 40.0f);

    ::testing::internal::CaptureStderr();
    app->trackWidthField = "";
    app.frames(5);
    app->trackWidthField = "wide";
    app.frames(5);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(app->trackWidth, 40.0f);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_NE(err.find("\"wide\""), std::string::npos) << err;

    ::testing::internal::CaptureStderr();
    app->trackWidthField = "12.5";
    app.frames(2);
    app->trackWidthField = "";
    app.frame();
    EXPECT_EQ(app->trackWidth, 12.5f);
    const std::string again = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(again.begin(), again.end(), '\n'), 1) << again;
}

}  // namespace
