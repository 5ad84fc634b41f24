#pragma once

#include <memory>
#include <string>

#include "ofBaseApp.h"

// Window settings with the platform's defaults.
struct ofGLFWWindowSettings {
    int glVersionMajor = 2;      // OpenGL context version
    int glVersionMinor = 1;
    int width = 1024;            // client size in pixels
    int height = 768;
    bool sizeSet = false;        // whether setSize was called
    std::string title;           // empty
    bool fullscreen = false;     // a window, not full screen
    bool visible = true;
    bool decorated = true;
    bool resizable = true;
    bool doubleBuffering = true;
    int numSamples = 4;          // multisampling
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 0;
    bool stereo = false;
    int monitor = 0;

    void setGLVersion(int major, int minor) {
        glVersionMajor = major;
        glVersionMinor = minor;
    }
    void setSize(int w, int h) {
        width = w;
        height = h;
        sizeSet = true;
    }
};

class ofAppBaseWindow;

// Initialises the platform once (seeding the standard generator once from the
// millisecond tick count) and opens the window the loop will run.
std::shared_ptr<ofAppBaseWindow> ofCreateWindow(const ofGLFWWindowSettings& settings);

// Takes ownership of app, runs the frame loop until the window closes or
// Escape is pressed, destroys app and returns a status.
int ofRunApp(ofBaseApp* app);
