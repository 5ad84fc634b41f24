/*
 * Backs the platform's single window with GLFW. ofCreateWindow initialises GLFW once, opens an
 * OpenGL core window, loads GL entry points through GLEW and routes GLFW input callbacks into the
 * platform's notify functions. ofRunApp owns the application and runs setup, then the update,
 * draw, swap and poll loop, then exit, before tearing everything down. The module-level
 * mainWindow, glfwReady and seeded are shared between these steps, so ofCreateWindow must succeed
 * before ofRunApp.
 */
#include "ofAppGLFWWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include <GL/glew.h>
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofRenderer.h"

namespace {

// Holds the only window: ofCreateWindow hands it out again instead of opening a second one, and
// endWindow releases it.
std::shared_ptr<ofAppGLFWWindow> mainWindow;  // the window the loop runs
bool glfwReady = false;                       // glfwInit succeeded and no terminate since
bool seeded = false;                          // std::srand has been seeded

// Callbacks reach the window object through the GLFW user pointer, which ofCreateWindow sets
// before registering any callback.
ofAppGLFWWindow* windowOf(GLFWwindow* w) { return static_cast<ofAppGLFWWindow*>(glfwGetWindowUserPointer(w)); }

void cursorPosition(GLFWwindow* w, float& x, float& y) {
    double cx = 0.0, cy = 0.0;
    glfwGetCursorPos(w, &cx, &cy);
    x = static_cast<float>(cx);
    y = static_cast<float>(cy);
}

void onKey(GLFWwindow* w, int key, int /*scancode*/, int action, int mods) { windowOf(w)->keyboard.key(key, action, mods); }
void onChar(GLFWwindow* w, unsigned int codepoint) { windowOf(w)->keyboard.character(codepoint); }

void onMouseButton(GLFWwindow* w, int glfwButton, int action, int /*mods*/) {
    ofAppGLFWWindow* win = windowOf(w);
    int button = ofGlfwMouseButton(glfwButton);
    // Button codes outside 0 to 31 get no bit, so they never count as held, though their presses
    // and releases are still reported.
    unsigned bit = button >= 0 && button < 32 ? 1u << button : 0u;
    float x, y;
    cursorPosition(w, x, y);
    if (action == GLFW_PRESS) {
        win->heldButtons |= bit;
        win->heldButton = button;
        ofNotifyMousePressed(x, y, button);
    } else {
        win->heldButtons &= ~bit;
        // Example: press 0, then 1, then release 1. heldButtons is left with bit 0, the scan finds
        // it and drags go on with button 0. Once 0 is released as well, heldButton stays -1.
        if (win->heldButton == button) {
            // Drags go on with the lowest button still held, if any.
            win->heldButton = -1;
            for (int b = 0; b < 32 && win->heldButton == -1; ++b) {
                if (win->heldButtons & (1u << b)) win->heldButton = b;
            }
        }
        ofNotifyMouseReleased(x, y, button);
    }
}

void onCursor(GLFWwindow* w, double x, double y) {
    ofAppGLFWWindow* win = windowOf(w);
    // Motion counts as a drag while any button is held and is reported with heldButton; otherwise
    // it is a plain move.
    if (win->heldButtons != 0) {
        ofNotifyMouseDragged(static_cast<float>(x), static_cast<float>(y), win->heldButton);
    } else {
        ofNotifyMouseMoved(static_cast<float>(x), static_cast<float>(y));
    }
}

void onEnter(GLFWwindow* w, int entered) {
    float x, y;
    cursorPosition(w, x, y);
    if (entered) {
        ofNotifyMouseEntered(x, y);
    } else {
        ofNotifyMouseExited(x, y);
    }
}

void onScroll(GLFWwindow* w, double dx, double dy) {
    float x, y;
    cursorPosition(w, x, y);
    ofNotifyMouseScrolled(x, y, static_cast<float>(dx), static_cast<float>(dy));
}

void onResize(GLFWwindow* /*w*/, int width, int height) { ofNotifyWindowResized(width, height); }

void onDrop(GLFWwindow* w, int count, const char** paths) {
    ofDragInfo info;
    for (int i = 0; i < count; ++i) info.files.emplace_back(paths[i]);
    float x, y;
    cursorPosition(w, x, y);
    info.position = {x, y};
    ofNotifyDragEvent(std::move(info));
}

void onError(int code, const char* description) {
    std::fprintf(stderr, "platform: GLFW error %d: %s\n", code, description);
}

// Once per process: the standard generator, from the millisecond tick count.
void seedOnce() {
    // The flag makes later calls return at once, so a new ofCreateWindow after endWindow does not
    // reseed.
    if (seeded) return;
    seeded = true;
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    std::srand(static_cast<unsigned>(ms));
}

// Releases the renderer's GL state with the window's context current, then destroys the window,
// then terminates GLFW; each step is skipped once done, so a second call does nothing.
void endWindow() {
    if (mainWindow) {
        if (mainWindow->getHandle() != nullptr) {
            glfwMakeContextCurrent(mainWindow->getHandle());
            ofGetRenderer().shutdownGL();
        }
        mainWindow->close();
        mainWindow.reset();
    }
    if (glfwReady) {
        glfwTerminate();
        glfwReady = false;
    }
}

}  // namespace

ofAppGLFWWindow::~ofAppGLFWWindow() { close(); }

void ofAppGLFWWindow::close() {
    if (handle != nullptr) {
        glfwDestroyWindow(handle);
        handle = nullptr;
    }
}

std::shared_ptr<ofAppBaseWindow> ofCreateWindow(const ofGLFWWindowSettings& settings) {
    seedOnce();
    // A second call returns the existing window without applying the new settings.
    if (mainWindow) {
        std::fprintf(stderr, "platform: ofCreateWindow: a window is open already; the platform has one\n");
        return mainWindow;
    }
    int width = settings.width, height = settings.height;
    if (width < 1 || height < 1) {
        std::fprintf(stderr, "platform: ofCreateWindow: size %dx%d is not a size; using 1024x768\n", width, height);
        width = 1024;
        height = 768;
    }
    // The renderer gets the requested size before the window exists; the size GLFW actually gives
    // replaces it at the end.
    ofGetRenderer().setWindowSize(width, height);

    if (!glfwReady) {
        glfwSetErrorCallback(onError);
        if (!glfwInit()) {
            std::fprintf(stderr, "platform: ofCreateWindow: cannot initialise GLFW (no display?)\n");
            return nullptr;
        }
        glfwReady = true;
    }
    // The renderer is shader-based and needs OpenGL 3.3 core at least.
    int major = settings.glVersionMajor, minor = settings.glVersionMinor;
    // Example: a request for 2.1, the default in ofGLFWWindowSettings, becomes 3.3; a request for
    // 4.1 is kept as asked.
    if (major < 3 || (major == 3 && minor < 3)) {
        major = 3;
        minor = 3;
    }
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, major);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, minor);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    glfwWindowHint(GLFW_RESIZABLE, settings.resizable ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_VISIBLE, settings.visible ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_DECORATED, settings.decorated ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_DOUBLEBUFFER, settings.doubleBuffering ? GLFW_TRUE : GLFW_FALSE);
    glfwWindowHint(GLFW_SAMPLES, std::max(settings.numSamples, 0));
    glfwWindowHint(GLFW_RED_BITS, settings.redBits);
    glfwWindowHint(GLFW_GREEN_BITS, settings.greenBits);
    glfwWindowHint(GLFW_BLUE_BITS, settings.blueBits);
    glfwWindowHint(GLFW_ALPHA_BITS, settings.alphaBits);
    glfwWindowHint(GLFW_DEPTH_BITS, settings.depthBits);
    glfwWindowHint(GLFW_STENCIL_BITS, settings.stencilBits);
    glfwWindowHint(GLFW_STEREO, settings.stereo ? GLFW_TRUE : GLFW_FALSE);

    GLFWmonitor* monitor = nullptr;
    if (settings.fullscreen) {
        int count = 0;
        GLFWmonitor** monitors = glfwGetMonitors(&count);
        // An out-of-range monitor index is clamped to the nearest one, so index 5 with two
        // monitors picks the second; with no monitors the window opens windowed.
        if (monitors != nullptr && count > 0) monitor = monitors[std::clamp(settings.monitor, 0, count - 1)];
    }
    GLFWwindow* w = glfwCreateWindow(width, height, settings.title.c_str(), monitor, nullptr);
    if (w == nullptr) {
        std::fprintf(stderr, "platform: ofCreateWindow: cannot create an OpenGL %d.%d core window\n", major, minor);
        return nullptr;
    }
    // GLEW needs a current context, and glewExperimental lets it load core-profile entry points.
    glfwMakeContextCurrent(w);
    glewExperimental = GL_TRUE;
    GLenum glew = glewInit();
    glGetError();  // GLEW's probing leaves an error behind in core profiles
    if (glew != GLEW_OK) {
        std::fprintf(stderr, "platform: ofCreateWindow: GLEW: %s\n",
                     reinterpret_cast<const char*>(glewGetErrorString(glew)));
        // The window is destroyed on GLEW failure, but GLFW stays initialised, as glfwReady
        // records, for a later attempt.
        glfwDestroyWindow(w);
        return nullptr;
    }
    glfwSwapInterval(1);

    mainWindow = std::make_shared<ofAppGLFWWindow>(w);
    glfwSetWindowUserPointer(w, mainWindow.get());
    glfwSetKeyCallback(w, onKey);
    glfwSetCharCallback(w, onChar);
    glfwSetMouseButtonCallback(w, onMouseButton);
    glfwSetCursorPosCallback(w, onCursor);
    glfwSetCursorEnterCallback(w, onEnter);
    glfwSetScrollCallback(w, onScroll);
    glfwSetWindowSizeCallback(w, onResize);
    glfwSetDropCallback(w, onDrop);

    int actualWidth = width, actualHeight = height;
    // Full screen or the window manager may give a size other than the one asked, so the renderer
    // takes the real one.
    glfwGetWindowSize(w, &actualWidth, &actualHeight);
    ofGetRenderer().setWindowSize(actualWidth, actualHeight);
    return mainWindow;
}

int ofRunApp(ofBaseApp* app) {
    if (app == nullptr) {
        std::fprintf(stderr, "platform: ofRunApp: no application\n");
        endWindow();
        return 1;
    }
    std::unique_ptr<ofBaseApp> owned(app);
    if (!mainWindow || mainWindow->getHandle() == nullptr) {
        std::fprintf(stderr, "platform: ofRunApp: no window to run in (ofCreateWindow failed or was not called)\n");
        endWindow();
        return 1;
    }
    GLFWwindow* w = mainWindow->getHandle();
    glfwMakeContextCurrent(w);
    ofRenderer& renderer = ofGetRenderer();
    if (!renderer.initGL()) {
        std::fprintf(stderr, "platform: ofRunApp: the renderer cannot start\n");
        endWindow();
        return 1;
    }
    ofClearExitRequest();
    ofSetEventTarget(app);

    app->setup();
    while (!glfwWindowShouldClose(w) && !ofExitRequested()) {
        app->update();
        // Drawing starts from a clean slate: whatever update drew is cleared
        // away, as a clear of the window would.
        renderer.beginFrame();
        // The viewport follows the framebuffer size, which on high-density displays can differ
        // from the window size the renderer holds.
        int fbWidth = 0, fbHeight = 0;
        glfwGetFramebufferSize(w, &fbWidth, &fbHeight);
        glViewport(0, 0, fbWidth, fbHeight);
        ofColor bg = ofGetBackgroundColor();
        glClearColor(bg.r / 255.0f, bg.g / 255.0f, bg.b / 255.0f, bg.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        app->draw();
        renderer.endFrame();
        glfwSwapBuffers(w);
        glfwPollEvents();
        // endOfEvents runs once per poll, after every key and character callback of that poll has
        // been delivered.
        mainWindow->keyboard.endOfEvents();
    }

    // exit runs while the window and GL context still exist, before the event target is cleared
    // and the app destroyed.
    app->exit();
    ofSetEventTarget(nullptr);
    owned.reset();
    int status = ofGetExitStatus();
    endWindow();
    return status;
}
