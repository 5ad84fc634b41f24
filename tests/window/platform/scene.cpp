// A known scene for the window tests: lines in each named colour, a filled
// circle, a text, and through the camera a point at the origin, a marker to
// the right of it and a depth-tested pair of discs. It reports on standard
// output what reaches its handlers, and "ready" once the scene is on screen.
//
//   platform_scene [mirror]    mirror: the camera looks from the far side

#include <chrono>
#include <cstdio>
#include <cstring>

#include "ofMain.h"

namespace {

class Scene : public ofBaseApp {
public:
    explicit Scene(bool mirror) : mirror(mirror) {}
    ~Scene() override { say("destroyed"); }

    void setup() override {
        say("setup");
        std::printf("size %d %d\n", ofGetWidth(), ofGetHeight());
        ofBackground(0, 0, 0);
        camera.setPosition(0, 0, mirror ? -300.0f : 300.0f);
        camera.lookAt(glm::vec3(0, 0, 0));
    }

    void update() override {
        // Give up on our own if the test never ends us.
        if (std::chrono::steady_clock::now() - started > std::chrono::minutes(2)) ofExit(3);
    }

    void draw() override {
        const ofColor colours[] = {ofColor::white, ofColor::red, ofColor::azure, ofColor::blue, ofColor::green};
        for (int i = 0; i < 5; ++i) {
            ofSetColor(colours[i]);
            ofSetLineWidth(100.0f);  // recorded only: still 1 pixel
            float y = 100.5f + 20.0f * static_cast<float>(i);
            ofDrawLine(100.0f, y, 300.0f, y);
        }
        ofSetColor(ofColor::green);
        ofDrawCircle(800.0f, 150.0f, 40.0f);
        ofSetColor(ofColor::white);
        ofDrawBitmapString("Quillmoor V0.2", 100.0f, 300.0f);

        camera.begin();
        glEnable(GL_DEPTH_TEST);
        ofSetColor(ofColor::red);
        ofDrawCircle(glm::vec3(0, 0, 0), 10.0f);     // the origin
        ofSetColor(ofColor::blue);
        ofDrawCircle(glm::vec3(0, 0, -50), 30.0f);   // behind it, drawn after it
        ofSetColor(ofColor::green);
        ofDrawCircle(glm::vec3(100, 0, 0), 5.0f);    // right of the origin
        glDisable(GL_DEPTH_TEST);
        camera.end();

        if (++drawn == 5) say(resizedOnce ? "ready again" : "ready");
    }

    void keyPressed(int key) override { std::printf("keyPressed %d exit %d\n", key, ofExitRequested()), flush(); }
    void keyReleased(int key) override { std::printf("keyReleased %d\n", key), flush(); }
    void mouseReleased(int x, int y, int button) override {
        std::printf("mouseReleased %d %d %d\n", x, y, button), flush();
    }
    void windowResized(int w, int h) override {
        std::printf("resized %d %d size %d %d\n", w, h, ofGetWidth(), ofGetHeight()), flush();
        drawn = 0;  // report again once the new size is on screen
        resizedOnce = true;
    }
    void exit() override { say("exit"); }

private:
    static void flush() { std::fflush(stdout); }
    static void say(const char* what) { std::printf("%s\n", what), flush(); }

    bool mirror;      // camera on the far side of the origin
    ofCamera camera;  // looks at the origin
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();  // for the time limit
    int drawn = 0;    // draws since the start or the last resize
    bool resizedOnce = false;  // the window has been resized
};

}  // namespace

int main(int argc, char** argv) {
    bool mirror = argc > 1 && std::strcmp(argv[1], "mirror") == 0;
    ofGLFWWindowSettings settings;
    settings.setGLVersion(3, 3);
    settings.setSize(1024, 768);
    ofCreateWindow(settings);
    int status = ofRunApp(new Scene(mirror));
    std::printf("status %d\n", status);
    return status;
}
