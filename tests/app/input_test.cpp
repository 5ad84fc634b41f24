#include <cstdlib>

#include <gtest/gtest.h>

#include "appDriver.h"

// Keys and the mouse wheel, delivered through the platform's entry points.

namespace {

class Input : public ::testing::Test {
protected:
    void SetUp() override { std::srand(3); }
    void TearDown() override { ofClearExitRequest(); }
    appDriver app;
};

TEST_F(Input, FourKeysSetAndClearTheirFlags) {
    struct keyCase {
        int code;          // key code delivered
        bool ofApp::*flag; // the flag it drives
    };
    const keyCase cases[] = {{119, &ofApp::keyForward},
                             {115, &ofApp::keyBackward},
                             {97, &ofApp::keyLeft},
                             {100, &ofApp::keyRight}};
    for (const keyCase& c : cases) {
        SCOPED_TRACE(c.code);
        ofNotifyKeyPressed(c.code);
        ofNotifyKeyPressed(c.code);  // auto-repeat
        EXPECT_TRUE((*app).*c.flag);
        ofNotifyKeyReleased(c.code);
        EXPECT_FALSE((*app).*c.flag);
        ofNotifyKeyReleased(c.code);  // released twice, still clear
        EXPECT_FALSE((*app).*c.flag);
    }
    // w and s together are both held.
    ofNotifyKeyPressed('w');
    ofNotifyKeyPressed('s');
    EXPECT_TRUE(app->keyForward && app->keyBackward);
}

TEST_F(Input, OtherKeysChangeNothing) {
    for (int code : {int{'W'}, int{'S'}, int{'A'}, int{'D'}, int{'p'}, int{'x'}, OF_KEY_LEFT, OF_KEY_UP}) {
        ofNotifyKeyPressed(code);
        EXPECT_FALSE(app->keyForward || app->keyBackward || app->keyLeft || app->keyRight) << code;
    }
}

TEST_F(Input, WheelMovesTheCameraAlongItsAxis) {
    ofNotifyMouseScrolled(100, 100, 0.0f, 1.0f);
    EXPECT_EQ(app->cameraDistance, 290.0f);
    EXPECT_EQ(app->camera.getPosition(), glm::vec3(0.0f, 0.0f, 290.0f));
    ofNotifyMouseScrolled(100, 100, 5.0f, -2.0f);  // scrollX ignored
    EXPECT_EQ(app->cameraDistance, 310.0f);
    EXPECT_EQ(app->camera.getPosition(), glm::vec3(0.0f, 0.0f, 310.0f));

    // Past the origin nothing stops it; a restart keeps the distance.
    ofNotifyMouseScrolled(100, 100, 0.0f, 40.0f);
    EXPECT_EQ(app->cameraDistance, -90.0f);
    app->setup();
    EXPECT_EQ(app->cameraDistance, -90.0f);
    EXPECT_EQ(app->camera.getPosition(), glm::vec3(0.0f, 0.0f, -90.0f));
}

TEST_F(Input, WheelOverThePanelIsThePanels) {
    ofNotifyMouseScrolled(appDriver::centreX(app->speedMaxField), appDriver::centreY(app->speedMaxField), 0.0f, 1.0f);
    EXPECT_EQ(app->cameraDistance, 300.0f);
}

// The platform ends the loop on Escape; the application's own state is untouched.
TEST_F(Input, EscapeAsksTheLoopToEnd) {
    ofClearExitRequest();
    ofNotifyKeyPressed(OF_KEY_ESC);
    EXPECT_TRUE(ofExitRequested());
    EXPECT_FALSE(app->keyForward || app->keyBackward || app->keyLeft || app->keyRight);
}

}  // namespace
