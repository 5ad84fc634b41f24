#pragma once

#include "ofAppRunner.h"
#include "ofGLFWInput.h"

struct GLFWwindow;

// What ofCreateWindow hands out; the loop keeps its own reference.
class ofAppBaseWindow {
public:
    virtual ~ofAppBaseWindow() = default;
};

// The one GLFW window and its OpenGL 3.3 core context.
class ofAppGLFWWindow : public ofAppBaseWindow {
public:
    explicit ofAppGLFWWindow(GLFWwindow* window) : handle(window) {}
    ~ofAppGLFWWindow() override;
    ofAppGLFWWindow(const ofAppGLFWWindow&) = delete;
    ofAppGLFWWindow& operator=(const ofAppGLFWWindow&) = delete;

    GLFWwindow* getHandle() const { return handle; }
    void close();  // destroys the GLFW window; the object stays, empty

    ofGlfwKeyboard keyboard;  // turns key and character callbacks into key events
    int heldButton = -1;      // platform number of the last button pressed and still held
    unsigned heldButtons = 0; // bit per held button (platform numbers)

private:
    GLFWwindow* handle;  // nullptr once closed
};
