// Cost of one running frame of the program with its 200 cars: the frame step,
// the drawing, the renderer's flush to OpenGL and the buffer swap, as the
// frame loop runs them. The swap interval is 0, so no wait for the display is
// counted. Counters: the renderer's draw calls, commands and vertices a frame.
#include <iostream>
#include <memory>

#include "ofApp.h"
#include "ofRenderer.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <benchmark/benchmark.h>

namespace {

GLFWwindow* window = nullptr;  // the window ofCreateWindow opened

// An application stepping on the default track: set up, "Run!" ticked, and
// a few hundred frames in, so generations have turned and cars move.
std::unique_ptr<ofApp> runningApp() {
    std::unique_ptr<ofApp> app(new ofApp());
    ofBaseApp* host = ofGetEventTarget();
    ofSetEventTarget(app.get());
    app->setup();
    const float x = app->runToggle.getX() + app->runToggle.getWidth() / 2.0f;
    const float y = app->runToggle.getY() + app->runToggle.getHeight() / 2.0f;
    ofNotifyMousePressed(x, y, 0);
    ofNotifyMouseReleased(x, y, 0);
    ofSetEventTarget(host);
    for (int i = 0; i < 300; i++) app->update();
    return app;
}

// One frame as the loop runs it.
void frame(ofApp& app) {
    ofRenderer& renderer = ofGetRenderer();
    app.update();
    renderer.beginFrame();
    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    app.draw();
    renderer.endFrame();
    glfwSwapBuffers(window);
    glfwPollEvents();
}

void reportRenderStats(benchmark::State& state) {
    const ofRenderStats stats = ofGetLastFrameRenderStats();
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["commands"] = stats.commands;
    state.counters["vertices"] = static_cast<double>(stats.vertices);
    state.counters["uploads"] = stats.bufferUploads;
}

void BM_runningFrame(benchmark::State& state) {
    std::unique_ptr<ofApp> app = runningApp();
    for (auto _ : state) {
        frame(*app);
    }
    reportRenderStats(state);
    state.counters["generation"] = app->neat.getGeneration();
}
BENCHMARK(BM_runningFrame)->Unit(benchmark::kMillisecond);

// The frame step alone, for comparison.
void BM_update(benchmark::State& state) {
    std::unique_ptr<ofApp> app = runningApp();
    for (auto _ : state) {
        app->update();
    }
}
BENCHMARK(BM_update)->Unit(benchmark::kMillisecond);

// The frame loop calls setup once the context exists: run the benchmarks
// there, then end the loop.
class benchHost : public ofBaseApp {
public:
    void setup() override {
        window = glfwGetCurrentContext();
        glfwSwapInterval(0);
        benchmark::RunSpecifiedBenchmarks();
        ofExit(0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ofGLFWWindowSettings settings;
    settings.setGLVersion(3, 3);
    settings.setSize(1024, 768);
    if (!ofCreateWindow(settings)) {
        std::cerr << "quillmoor_frame_bench: no window (run it on a display, e.g. under xvfb-run)\n";
        return 1;
    }
    ofRunApp(new benchHost());
    benchmark::Shutdown();
    return 0;
}
