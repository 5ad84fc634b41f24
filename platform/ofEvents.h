#pragma once

#include "ofBaseApp.h"

// Input routing. The window's callbacks and the tests deliver events through
// the same ofNotify* entry points, so a headless test sees exactly what a user
// at the window would cause.
//
// Mouse events go first to the registered interceptors (the GUI), newest
// first; an interceptor that returns true has taken the event and it does not
// reach the application. Mouse coordinates arrive as floats and reach the
// application truncated to int. Buttons: 0 left, 1 middle, 2 right.

// Something that sees input before the application does.
class ofEventInterceptor {
public:
    virtual ~ofEventInterceptor() = default;
    virtual bool interceptMousePressed(float /*x*/, float /*y*/, int /*button*/) { return false; }
    virtual bool interceptMouseReleased(float /*x*/, float /*y*/, int /*button*/) { return false; }
    virtual bool interceptMouseMoved(float /*x*/, float /*y*/) { return false; }
    virtual bool interceptMouseDragged(float /*x*/, float /*y*/, int /*button*/) { return false; }
    virtual bool interceptMouseScrolled(float /*x*/, float /*y*/, float /*scrollX*/, float /*scrollY*/) {
        return false;
    }
    virtual bool interceptKeyPressed(int /*key*/) { return false; }
    virtual bool interceptKeyReleased(int /*key*/) { return false; }
};

void ofAddEventInterceptor(ofEventInterceptor* interceptor);
void ofRemoveEventInterceptor(ofEventInterceptor* interceptor);

// The application that receives events; ofRunApp sets it, headless tests may
// set it themselves (nullptr: events reach only the interceptors).
void ofSetEventTarget(ofBaseApp* app);
ofBaseApp* ofGetEventTarget();

// Key codes: a printable key gives the code of the character typed, Escape 27;
// the rest follow OF_KEY_* below.
constexpr int OF_KEY_ESC = 27;
constexpr int OF_KEY_BACKSPACE = 8;
constexpr int OF_KEY_RETURN = 13;
constexpr int OF_KEY_TAB = 9;
constexpr int OF_KEY_DEL = 127;
constexpr int OF_KEY_LEFT = 0xe000 + 0x64;
constexpr int OF_KEY_UP = 0xe000 + 0x65;
constexpr int OF_KEY_RIGHT = 0xe000 + 0x66;
constexpr int OF_KEY_DOWN = 0xe000 + 0x67;
constexpr int OF_KEY_HOME = 0xe000 + 0x6a;
constexpr int OF_KEY_END = 0xe000 + 0x6b;

// Escape, after the handlers, asks the loop to end, even when an interceptor
// took the key: Escape always closes the program.
void ofNotifyKeyPressed(int key);
void ofNotifyKeyReleased(int key);
void ofNotifyMousePressed(float x, float y, int button);
void ofNotifyMouseReleased(float x, float y, int button);
void ofNotifyMouseMoved(float x, float y);
void ofNotifyMouseDragged(float x, float y, int button);
void ofNotifyMouseScrolled(float x, float y, float scrollX, float scrollY);
void ofNotifyMouseEntered(float x, float y);
void ofNotifyMouseExited(float x, float y);
void ofNotifyWindowResized(int width, int height);
void ofNotifyDragEvent(ofDragInfo info);

// Ending the loop: Escape and ofExit ask for it; the loop checks after each frame.
void ofExit(int status = 0);
bool ofExitRequested();
int ofGetExitStatus();  // the status of the last ofExit, 0 for Escape
void ofClearExitRequest();
