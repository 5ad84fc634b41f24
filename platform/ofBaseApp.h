#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

// Files dropped onto the window, with the drop position in window pixels.
struct ofDragInfo {
    std::vector<std::string> files;  // paths of the dropped files
    glm::vec2 position{0.0f, 0.0f};  // where they were dropped
};

// A text message sent to the application.
struct ofMessage {
    ofMessage() = default;
    explicit ofMessage(std::string text) : message(std::move(text)) {}
    std::string message;  // the message text
};

// Base of every application object the frame loop drives. It holds no data, so
// classes that derive from it only for its interface (networks, cars) stay
// cheap to copy. Every handler does nothing unless overridden.
class ofBaseApp {
public:
    virtual ~ofBaseApp() = default;

    virtual void setup() {}
    virtual void update() {}
    virtual void draw() {}
    virtual void exit() {}

    virtual void windowResized(int /*w*/, int /*h*/) {}

    virtual void keyPressed(int /*key*/) {}
    virtual void keyReleased(int /*key*/) {}

    virtual void mouseMoved(int /*x*/, int /*y*/) {}
    virtual void mouseDragged(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void mousePressed(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void mouseReleased(int /*x*/, int /*y*/, int /*button*/) {}
    virtual void mouseScrolled(int /*x*/, int /*y*/, float /*scrollX*/, float /*scrollY*/) {}
    virtual void mouseEntered(int /*x*/, int /*y*/) {}
    virtual void mouseExited(int /*x*/, int /*y*/) {}

    virtual void dragEvent(ofDragInfo /*dragInfo*/) {}
    virtual void gotMessage(ofMessage /*msg*/) {}
};
