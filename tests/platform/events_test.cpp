/*
 * Input is routed through the platform's entry points to whatever app was registered with
 * ofSetEventTarget. SpyApp logs each handler call as text, so a test can compare the whole
 * sequence at once. Interceptors are offered mouse events before the app, and one that returns
 * true keeps the event from it. The Routing fixture sets the target and clears the exit request on
 * entry and exit, because both are global. The GLFW tests check how GLFW button and key codes are
 * mapped, and how the keyboard pairs presses, typed characters and releases.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "ofEvents.h"
#include "ofGLFWInput.h"
#include "ofGraphics.h"

namespace {

// Records every handler call as text, in order.
struct SpyApp : ofBaseApp {
    std::vector<std::string> calls;  // "pressed 3 4 0", ...
    // Starts true, so only an Escape handled while no exit was pending can turn it false.
    bool exitSeenByHandler = true;   // whether exit had been requested when Escape arrived

    void keyPressed(int key) override {
        // Reading the request here checks the order: Escape reaches the handler before the exit
        // request is set.
        if (key == OF_KEY_ESC) exitSeenByHandler = ofExitRequested();
        calls.push_back("keyPressed " + std::to_string(key));
    }
    void keyReleased(int key) override { calls.push_back("keyReleased " + std::to_string(key)); }
    void mousePressed(int x, int y, int b) override { add("pressed", x, y, b); }
    void mouseReleased(int x, int y, int b) override { add("released", x, y, b); }
    void mouseDragged(int x, int y, int b) override { add("dragged", x, y, b); }
    void mouseMoved(int x, int y) override { add("moved", x, y, -1); }
    void mouseScrolled(int x, int y, float sx, float sy) override {
        calls.push_back("scrolled " + std::to_string(x) + " " + std::to_string(y) + " " +
                        std::to_string(sx) + " " + std::to_string(sy));
    }
    void windowResized(int w, int h) override { add("resized", w, h, -1); }
    // A negative b means no button, so moves and resizes log two numbers only, e.g. "moved 1 2".
    void add(const char* what, int x, int y, int b) {
        calls.push_back(std::string(what) + " " + std::to_string(x) + " " + std::to_string(y) +
                        (b >= 0 ? " " + std::to_string(b) : ""));
    }
};

// Takes mouse events inside its rectangle, like a GUI panel.
struct RectInterceptor : ofEventInterceptor {
    float left, top, right, bottom;  // the rectangle, window pixels
    int seen = 0;                    // events offered to it
    RectInterceptor(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    bool inside(float x, float y) const { return x >= left && x < right && y >= top && y < bottom; }
    // The comma operator counts the offer first, then answers whether the point is inside. The
    // rectangle is half-open, so x equal to right is outside.
    bool interceptMousePressed(float x, float y, int) override { return ++seen, inside(x, y); }
    bool interceptMouseReleased(float x, float y, int) override { return ++seen, inside(x, y); }
    bool interceptMouseScrolled(float x, float y, float, float) override { return ++seen, inside(x, y); }
};

// The event target and the exit request are global, so both are reset around each test.
class Routing : public ::testing::Test {
protected:
    SpyApp app;
    void SetUp() override {
        ofSetEventTarget(&app);
        ofClearExitRequest();
    }
    void TearDown() override {
        ofSetEventTarget(nullptr);
        ofClearExitRequest();
    }
};

}  // namespace

TEST_F(Routing, InterceptorTakesEventsInsideItsRectangleOnly) {
    RectInterceptor panel(700, 320, 900, 560);
    ofAddEventInterceptor(&panel);
    ofNotifyMouseReleased(750.0f, 400.0f, 0);     // on the panel
    ofNotifyMouseScrolled(710.0f, 330.0f, 0, 1);  // on the panel
    ofNotifyMouseReleased(100.7f, 200.9f, 2);     // beside it
    ofNotifyMousePressed(-3.9f, 5.5f, 1);
    ofRemoveEventInterceptor(&panel);
    ofNotifyMouseReleased(750.0f, 400.0f, 0);     // panel gone
    EXPECT_EQ(panel.seen, 4);
    // While the panel is registered it is offered four events and keeps the two inside it. The app
    // gets the other two with coordinates truncated toward zero: 100.7 becomes 100 and -3.9
    // becomes -3. After removal, the release at 750,400 reaches the app, and seen stays at 4.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"released 100 200 2", "pressed -3 5 1", "released 750 400 0"}));
}

TEST_F(Routing, NewestInterceptorIsAskedFirstAndRemovalDuringDispatchIsSafe) {
    std::vector<int> order;
    struct Recorder : ofEventInterceptor {
        std::vector<int>* order;  // shared log
        int id;                   // this one's number
        bool removeSelf;          // leaves during its own call
        Recorder(std::vector<int>* o, int i, bool r) : order(o), id(i), removeSelf(r) {}
        bool interceptMouseMoved(float, float) override {
            order->push_back(id);
            if (removeSelf) ofRemoveEventInterceptor(this);
            return false;
        }
    };
    Recorder first(&order, 1, false), second(&order, 2, true), third(&order, 3, false);
    ofAddEventInterceptor(&first);
    ofAddEventInterceptor(&second);
    ofAddEventInterceptor(&third);
    // The order log shows 3 only once per dispatch, so the duplicate add is ignored.
    ofAddEventInterceptor(&third);  // a second add changes nothing
    ofNotifyMouseMoved(1.0f, 2.0f);
    ofNotifyMouseMoved(1.0f, 2.0f);
    ofRemoveEventInterceptor(&first);
    ofRemoveEventInterceptor(&third);
    // Trace: the first move asks 3, 2, 1, newest first. Number 2 removes itself during its own
    // call, yet 1 is still asked. The second move asks 3, 1. Every recorder returns false, so both
    // moves reach the app.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1, 3, 1}));
    EXPECT_EQ(app.calls, (std::vector<std::string>{"moved 1 2", "moved 1 2"}));
}

// A typed 'w' leaves exit alone. Escape requests exit with status 0, after the app has handled it.
TEST_F(Routing, EscapeReachesTheAppBeforeTheExitRequest) {
    ofNotifyKeyPressed('w');
    EXPECT_FALSE(ofExitRequested());
    ofNotifyKeyPressed(OF_KEY_ESC);
    EXPECT_FALSE(app.exitSeenByHandler);
    EXPECT_TRUE(ofExitRequested());
    EXPECT_EQ(ofGetExitStatus(), 0);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"keyPressed 119", "keyPressed 27"}));
}

TEST_F(Routing, ResizeUpdatesTheWindowSize) {
    ofNotifyWindowResized(800, 600);
    EXPECT_EQ(ofGetWidth(), 800);
    EXPECT_EQ(ofGetHeight(), 600);
    // Both resizes reach the app. The second puts the global size back to 1024x768.
    ofNotifyWindowResized(1024, 768);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"resized 800 600", "resized 1024 768"}));
}

// GLFW numbers right 1 and middle 2. The mapping swaps these two and passes the fourth button
// through as 3.
TEST(GlfwInput, MouseButtonsSwapRightAndMiddle) {
    EXPECT_EQ(ofGlfwMouseButton(GLFW_MOUSE_BUTTON_LEFT), 0);
    EXPECT_EQ(ofGlfwMouseButton(GLFW_MOUSE_BUTTON_RIGHT), 2);  // GLFW 1
    EXPECT_EQ(ofGlfwMouseButton(GLFW_MOUSE_BUTTON_MIDDLE), 1); // GLFW 2
    EXPECT_EQ(ofGlfwMouseButton(GLFW_MOUSE_BUTTON_4), 3);
}

TEST(GlfwInput, SpecialKeys) {
    EXPECT_EQ(ofGlfwSpecialKey(GLFW_KEY_ESCAPE), 27);
    EXPECT_EQ(ofGlfwSpecialKey(GLFW_KEY_ENTER), OF_KEY_RETURN);
    EXPECT_EQ(ofGlfwSpecialKey(GLFW_KEY_BACKSPACE), OF_KEY_BACKSPACE);
    EXPECT_EQ(ofGlfwSpecialKey(GLFW_KEY_LEFT), OF_KEY_LEFT);
    // Printable keys and modifiers are not special and map to -1.
    EXPECT_EQ(ofGlfwSpecialKey(GLFW_KEY_W), -1);  // typed, not special
    EXPECT_EQ(ofGlfwSpecialKey(GLFW_KEY_LEFT_SHIFT), -1);
}

// The press of W is announced by its character as 119, and the repeat with its character as 119
// again. The release gives 119 even with Shift held, because a key is released with the code it
// was pressed as. Shift+D gives 68 and is released as 68 after Shift has gone. Control+S brings no
// character, yet 115 is announced by endOfEvents before its release. Escape is announced at once
// as 27 and requests exit.
TEST_F(Routing, KeyboardAnnouncesTheTypedCharacterAndReleasesTheSameCode) {
    ofGlfwKeyboard keyboard;
    keyboard.key(GLFW_KEY_W, GLFW_PRESS, 0);
    keyboard.character('w');
    keyboard.key(GLFW_KEY_W, GLFW_REPEAT, 0);  // held: a further press
    keyboard.character('w');
    keyboard.key(GLFW_KEY_LEFT_SHIFT, GLFW_PRESS, GLFW_MOD_SHIFT);
    keyboard.key(GLFW_KEY_W, GLFW_RELEASE, GLFW_MOD_SHIFT);  // released as it was pressed
    keyboard.key(GLFW_KEY_D, GLFW_PRESS, GLFW_MOD_SHIFT);
    keyboard.character('D');
    keyboard.key(GLFW_KEY_LEFT_SHIFT, GLFW_RELEASE, 0);
    keyboard.key(GLFW_KEY_D, GLFW_RELEASE, 0);
    keyboard.key(GLFW_KEY_S, GLFW_PRESS, GLFW_MOD_CONTROL);  // no character comes with Control
    keyboard.endOfEvents();
    keyboard.key(GLFW_KEY_S, GLFW_RELEASE, GLFW_MOD_CONTROL);
    keyboard.key(GLFW_KEY_ESCAPE, GLFW_PRESS, 0);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"keyPressed 119", "keyPressed 119", "keyReleased 119",
                                                   "keyPressed 68", "keyReleased 68", "keyPressed 115",
                                                   "keyReleased 115", "keyPressed 27"}));
    EXPECT_TRUE(ofExitRequested());
}
