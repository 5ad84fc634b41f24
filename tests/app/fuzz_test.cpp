#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appDriver.h"
#include "capturedCout.h"

// Headless runs on random sketches, panel texts, clicks and keys. After every
// frame the application's invariants must hold; the sanitizer build runs this
// too, so a crash or an undefined operation anywhere on the way fails it.

namespace {

using textField = ofxInputField<std::string>;

class randomUser {
public:
    explicit randomUser(unsigned seed) : pick(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick); }
    bool chance(double p) { return std::bernoulli_distribution(p)(pick); }
    float between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(pick); }

    // A text for a field: mostly a usable number in a sensible range, at
    // times one the press must refuse.
    std::string text(float low, float high, bool whole) {
        static const char* const bad[] = {"", "abc", "1e99", "nan", "-", " ", "inf", "99999999999", "0x"};
        if (chance(0.12)) return bad[below(9)];
        // Finite but extreme: the program must stay sound, if not useful.
        static const char* const extreme[] = {"3e38", "-3e38", "1e-30", "2147483647", "-2147483648"};
        if (chance(0.03)) return extreme[below(5)];
        const float v = between(low, high);
        std::string t = whole ? std::to_string(static_cast<int>(std::floor(v))) : std::to_string(v);
        if (chance(0.1)) t = "  " + t + "zz";  // blanks before, junk after: still a number
        return t;
    }

    // A sketch point: repeated, in line with the last two, off the window, or anywhere.
    std::pair<float, float> point(const std::vector<ofVec3f>& sketch) {
        const int kind = below(10);
        if (!sketch.empty() && kind < 2) return {sketch.back().x, sketch.back().y};
        if (sketch.size() >= 2 && kind < 4) {
            const ofVec3f& a = sketch[sketch.size() - 2];
            const ofVec3f& b = sketch.back();
            return {2.0f * b.x - a.x, 2.0f * b.y - a.y};
        }
        if (kind < 5) return {between(-5000.0f, 5000.0f), between(-5000.0f, 5000.0f)};
        return {between(0.0f, 1023.0f), between(0.0f, 767.0f)};
    }

private:
    std::mt19937 pick;  // the fuzzer's own choices, apart from the program's rand()
};

void typeRandomTexts(ofApp& app, randomUser& user) {
    struct fieldRange {
        textField ofApp::*field;  // which field
        float low, high;          // range of a usable value
        bool whole;               // an int field
    };
    const fieldRange fields[] = {
        {&ofApp::rotationSpeedField, 0.0f, 1.0f, false},      {&ofApp::rotationMaxSpeedField, 0.0f, 5.0f, false},
        {&ofApp::rotationDeteriorationField, 0.0f, 1.0f, false}, {&ofApp::speedIncrementField, 0.0f, 0.5f, false},
        {&ofApp::speedMaxField, 0.0f, 4.0f, false},           {&ofApp::speedDeteriorationField, 0.0f, 0.3f, false},
        {&ofApp::speedRatioField, 0.0f, 8.0f, false},         {&ofApp::maxLifeSpanField, -5.0f, 120.0f, true},
        {&ofApp::driftStrengthField, 0.0f, 25.0f, true},      {&ofApp::trackWidthField, -30.0f, 60.0f, false},
    };
    for (const fieldRange& f : fields) {
        if (user.chance(0.6)) app.*f.field = user.text(f.low, f.high, f.whole);
    }
}

// The invariants after a frame; stepped: this frame sensed every living car.
void expectInvariants(ofApp& app, bool stepped, int run, int frame) {
    SCOPED_TRACE("run " + std::to_string(run) + ", frame " + std::to_string(frame));
    ASSERT_EQ(static_cast<int>(app.cars.size()), app.neat.size());
    ASSERT_EQ(app.leftBorder.size(), app.rightBorder.size());
    ASSERT_GE(app.leftBorder.size(), 2u);
    for (int j = 0; j < static_cast<int>(app.cars.size()); j++) {
        const car& c = app.cars[j];
        ASSERT_EQ(static_cast<int>(c.directionHistory.size()), app.driftStrength) << "car " << j;
        ASSERT_TRUE(c.sensorHits.empty() || c.sensorHits.size() == 6u) << "car " << j;
        if (stepped && app.neat.isAlive(j)) {
            ASSERT_EQ(c.sensorHits.size(), 6u) << "car " << j;
        }
    }
}

TEST(Fuzz, RandomUseKeepsTheInvariants) {
    std::srand(4242);
    randomUser user(1234);
    capturedCout out;  // rebirth and drift lines
    ::testing::internal::CaptureStderr();
    for (int run = 0; run < 8; run++) {
        appDriver app;
        typeRandomTexts(*app, user);
        app.pressSetValues();
        for (int frame = 0; frame < 250; frame++) {
            // At most one action of the user between two frames.
            if (app->drawTrackToggle) {
                const int action = user.below(10);
                if (action == 0) {
                    appDriver::click(app->drawTrackToggle);
                } else if (action <= 6) {
                    const auto p = user.point(app->trackPoints);
                    appDriver::clickWindow(p.first, p.second, user.chance(0.15) ? 2 : 0);
                } else if (action == 7) {
                    app->trackWidthField = user.text(-30.0f, 60.0f, false);
                }
            } else {
                const int action = user.below(60);
                const float buttonX = appDriver::centreX(app->setValuesButton);
                const float buttonY = appDriver::centreY(app->setValuesButton);
                if (action == 0) {
                    appDriver::click(app->drawTrackToggle);
                } else if (action == 1) {
                    typeRandomTexts(*app, user);
                } else if (action == 2) {
                    ofNotifyMousePressed(buttonX, buttonY, 0);
                } else if (action == 3) {
                    ofNotifyMouseReleased(buttonX, buttonY, 0);
                } else if (action == 4) {
                    const int keys[] = {'w', 's', 'a', 'd'};
                    const int key = keys[user.below(4)];
                    if (user.chance(0.5)) {
                        ofNotifyKeyPressed(key);
                    } else {
                        ofNotifyKeyReleased(key);
                    }
                } else if (action == 5) {
                    ofNotifyMouseScrolled(user.between(0, 1023), user.between(0, 767), 0.0f, user.between(-2, 2));
                } else if (action == 6 || (!app->runToggle && user.chance(0.5))) {
                    appDriver::click(app->runToggle);
                }
            }
            const bool stepped = app.steppingFrame();
            expectInvariants(*app, stepped, run, frame);
            if (::testing::Test::HasFatalFailure()) break;
        }
        if (::testing::Test::HasFatalFailure()) break;
    }
    ::testing::internal::GetCapturedStderr();
}

// Sketches at the limits: a thousand points, all on one spot, on one line,
// far off the window. Each becomes a closed track the run can go on with.
TEST(Fuzz, ExtremeSketchesBecomeUsableTracks) {
    std::srand(77);
    std::vector<std::vector<std::pair<float, float>>> sketches;
    std::vector<std::pair<float, float>> circle;
    for (int i = 0; i < 1000; i++) {
        const double a = 2.0 * 3.141592653589793 * i / 1000.0;
        circle.push_back({static_cast<float>(400 + 250 * std::cos(a)), static_cast<float>(380 + 250 * std::sin(a))});
    }
    sketches.push_back(circle);
    sketches.push_back({{200, 200}, {200, 200}, {200, 200}, {200, 200}});
    sketches.push_back({{100, 100}, {200, 200}, {300, 300}, {400, 400}});
    sketches.push_back({{-100000, 5}, {2000000, -70000}, {9, 1500000}});

    capturedCout out;
    for (std::size_t s = 0; s < sketches.size(); s++) {
        SCOPED_TRACE("sketch " + std::to_string(s));
        appDriver app;
        appDriver::click(app->drawTrackToggle);
        app.frame();
        for (const auto& p : sketches[s]) appDriver::clickWindow(p.first, p.second);
        app.frame();
        appDriver::click(app->drawTrackToggle);
        app.frame();
        const std::size_t n = sketches[s].size();
        ASSERT_EQ(app->leftBorder.size(), n + 1);
        ASSERT_EQ(app->rightBorder.size(), n + 1);
        for (std::size_t i = 0; i <= n; i++) {
            EXPECT_TRUE(std::isfinite(app->rightBorder[i].x) && std::isfinite(app->rightBorder[i].y)) << i;
        }
        appDriver::click(app->runToggle);
        for (int frame = 0; frame < 4; frame++) {
            const bool stepped = app.steppingFrame();
            expectInvariants(*app, stepped, static_cast<int>(s), frame);
        }
    }
}

}  // namespace
