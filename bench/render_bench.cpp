// CPU cost of recording one frame into the batching renderer, with no
// OpenGL context: 200 circles, 1,600 lines and 4 texts. The counters give
// the draw commands (one draw call each once a context exists) and vertices.
#include <benchmark/benchmark.h>

#include "ofRenderer.h"
#include "render/renderScene.h"

namespace {

void BM_renderSubmitFrame(benchmark::State& state) {
    ofRenderer& renderer = ofGetRenderer();
    ofCamera camera = renderSceneCamera();
    for (auto _ : state) {
        renderer.beginFrame();
        submitRenderScene(camera);
        renderer.endFrame();
    }
    ofRenderStats s = ofGetLastFrameRenderStats();
    state.counters["commands"] = s.commands;
    state.counters["vertices"] = static_cast<double>(s.vertices);
}
BENCHMARK(BM_renderSubmitFrame);

// The same shapes grouped by kind: what batching gives when order allows.
void BM_renderSubmitGrouped(benchmark::State& state) {
    ofRenderer& renderer = ofGetRenderer();
    for (auto _ : state) {
        renderer.beginFrame();
        for (int c = 0; c < 200; ++c) ofDrawCircle(static_cast<float>(c), 10.0f, 2.0f);
        for (int l = 0; l < 1600; ++l) ofDrawLine(0.0f, static_cast<float>(l), 100.0f, static_cast<float>(l));
        for (int t = 0; t < 4; ++t) ofDrawBitmapString("Current generation: 17", 50, 50 + 20.0f * t);
        renderer.endFrame();
    }
    state.counters["commands"] = ofGetLastFrameRenderStats().commands;
}
BENCHMARK(BM_renderSubmitGrouped);

}  // namespace
