// The render benchmark scene with a window: recording plus the flush to
// OpenGL (one buffer upload and the draw calls), finished with glFinish so
// the GPU's share is counted. Needs a display; run it by hand, e.g.
//   xvfb-run -a build/release/bench/render/quillmoor_render_bench
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include "ofAppGLFWWindow.h"
#include "ofRenderer.h"
#include "renderScene.h"

namespace {

void BM_renderFrameWithGL(benchmark::State& state) {
    ofRenderer& renderer = ofGetRenderer();
    ofCamera camera = renderSceneCamera();
    for (auto _ : state) {
        renderer.beginFrame();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        submitRenderScene(camera);
        renderer.endFrame();
        glFinish();
    }
    ofRenderStats s = ofGetLastFrameRenderStats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["uploads"] = s.bufferUploads;
    state.counters["vertices"] = static_cast<double>(s.vertices);
}
BENCHMARK(BM_renderFrameWithGL)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    ofGLFWWindowSettings settings;
    settings.setGLVersion(3, 3);
    settings.setSize(1024, 768);
    std::shared_ptr<ofAppBaseWindow> window = ofCreateWindow(settings);
    if (!window || !ofGetRenderer().initGL()) {
        std::fprintf(stderr, "quillmoor_render_bench: no OpenGL window (no display?)\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
