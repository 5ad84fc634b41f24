#include <benchmark/benchmark.h>

#include "appScenario.h"

// The two per-frame stages after sensing, for 200 living cars on the default
// track. Repeating a stage keeps the cars alive (driving changes no score,
// motion kills no genome), so every iteration does a full frame's work.

static void drivingStage(benchmark::State& state) {
    std::unique_ptr<ofApp> app = makeRunningScenario();
    for (auto _ : state) {
        app->driveCarsByNetwork();
        benchmark::ClobberMemory();
    }
    state.counters["alive"] = app->neat.aliveCount();
}
BENCHMARK(drivingStage);

static void motionStage(benchmark::State& state) {
    std::unique_ptr<ofApp> app = makeRunningScenario();
    for (auto _ : state) {
        ofAppTestAccess::moveAndScoreCars(*app);
        benchmark::ClobberMemory();
    }
    state.counters["cars"] = static_cast<double>(app->cars.size());
}
BENCHMARK(motionStage);
