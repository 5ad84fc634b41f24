#include <iostream>
#include <sstream>
#include <vector>

#include <benchmark/benchmark.h>

#include "microNEAT.h"

namespace {

// The system's population: 200 genomes of the 9-4-2 prototype.
microNEAT population942() {
    microNN prototype;
    prototype.init(9, 2);
    prototype.addLayer(4);
    prototype.build(2, -0.001f, 0.001f);
    microNEAT neat;
    neat.init(200, prototype, 1.0f, 0.0f, 10);
    return neat;
}

// One frame's network driving: a forward pass for every genome.
void BM_FeedForwardPopulation(benchmark::State& state) {
    microNEAT neat = population942();
    const std::vector<float> inputs = {0.5f, -0.25f, 0.0f, 40.0f, 35.0f, 20.0f, 22.0f, 30.0f, 28.0f};
    for (auto _ : state) {
        for (int i = 0; i < neat.size(); ++i) benchmark::DoNotOptimize(neat.feedForward(inputs, i));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * neat.size());
}
BENCHMARK(BM_FeedForwardPopulation);

// One generation turnover: select the five fittest, breed 200 children.
void BM_SelectBestAndRebirth(benchmark::State& state) {
    microNEAT neat = population942();
    std::vector<float> scores;
    for (int i = 0; i < 200; ++i) scores.push_back(static_cast<float>((i * 37) % 200));
    std::ostringstream sink;  // keeps the rebirth line off the terminal
    std::streambuf* previous = std::cout.rdbuf(sink.rdbuf());
    for (auto _ : state) {
        neat.setFitness(scores);
        neat.rebirth(neat.selectBest(5), 2.8f);
        benchmark::DoNotOptimize(neat.population.data());
        sink.str({});
    }
    std::cout.rdbuf(previous);
}
BENCHMARK(BM_SelectBestAndRebirth);

}  // namespace
