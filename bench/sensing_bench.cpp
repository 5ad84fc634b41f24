#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "appScenario.h"

// The sensing stage for 200 living cars: on the default track, and on a
// drawn track of 500 sketch points (1000 segments). Sensing the same cars
// again gives the same hits, so no car crashes after the first iteration and
// every iteration senses all living cars.

namespace {

// The borders a sketch of `count` points becomes: a wobbly loop in window
// pixels, converted as leaving track drawing converts it (centred on its
// mean, y up, halved, the second border `width` beside the first).
void useDrawnTrack(ofApp& app, int count, float width) {
    const float windowHeight = 768.0f;
    std::vector<ofVec3f> sketch;
    for (int i = 0; i < count; ++i) {
        const double t = 6.283185307179586 * i / count;
        const double wobble = 1.0 + 0.15 * std::sin(7.0 * t);
        sketch.push_back(ofVec3f(std::floor(static_cast<float>(512.0 + 330.0 * wobble * std::cos(t))),
                                 std::floor(static_cast<float>(384.0 + 260.0 * wobble * std::sin(t))), 10.0f));
    }
    float cx = 0.0f;
    float cy = 0.0f;
    for (const ofVec3f& p : sketch) {
        cx += p.x;
        cy += p.y;
    }
    cx /= static_cast<float>(count);
    cy /= static_cast<float>(count);

    app.leftBorder.clear();
    app.rightBorder.clear();
    for (const ofVec3f& p : sketch) {
        app.leftBorder.push_back(ofVec3f((p.x - cx) / 2.0f, ((windowHeight - p.y) - (windowHeight - cy)) / 2.0f, 10.0f));
    }
    for (int e = 0; e < count; ++e) {
        const ofVec3f a = app.leftBorder[e];
        const ofVec3f b = app.leftBorder[(e + 1) % count];
        const ofVec2f d = ofVec2f(b.x - a.x, b.y - a.y).getNormalized();
        app.rightBorder.push_back(ofVec3f(a.x + d.y * width, a.y - d.x * width, 0.0f));
    }
    app.leftBorder.push_back(app.leftBorder.front());
    app.rightBorder.push_back(app.rightBorder.front());
}

void senseRepeatedly(benchmark::State& state, ofApp& app) {
    for (auto _ : state) {
        ofAppTestAccess::senseAndCrashTest(app);
        benchmark::ClobberMemory();
    }
    state.counters["alive"] = app.neat.aliveCount();
    state.counters["segments"] = static_cast<double>(app.leftBorder.size() + app.rightBorder.size() - 2);
}

}  // namespace

static void sensingDefaultTrack(benchmark::State& state) {
    std::unique_ptr<ofApp> app = makeRunningScenario();
    senseRepeatedly(state, *app);
}
BENCHMARK(sensingDefaultTrack);

static void sensingDrawnTrack500(benchmark::State& state) {
    std::unique_ptr<ofApp> app = makeRunningScenario(0);
    useDrawnTrack(*app, 500, 25.0f);
    app->setup();  // the cars on the new start, as a restart puts them
    for (int frame = 0; frame < 5; ++frame) {
        ofAppTestAccess::senseAndCrashTest(*app);
        app->driveCarsByNetwork();
        ofAppTestAccess::moveAndScoreCars(*app);
    }
    senseRepeatedly(state, *app);
}
BENCHMARK(sensingDrawnTrack500)->Unit(benchmark::kMicrosecond);
