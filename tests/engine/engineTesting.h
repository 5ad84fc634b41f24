#pragma once

#include <vector>

#include "microNN.h"
#include "randomDraw.h"

// The draws 0, 1, ..., n-1, for scripts whose order a test reads back.
inline std::vector<int> countingDraws(int n) {
    std::vector<int> draws;
    for (int k = 0; k < n; ++k) draws.push_back(k % 32768);
    return draws;
}

// random01's value for the draw k.
inline float drawValue(int k) { return static_cast<float>(k) / 32767.0f; }

// A network with the given layer sizes (input first, output last), connected
// by mode 2 with every weight set to `weight` (a range of one value).
inline microNN layeredNet(const std::vector<int>& sizes, float weight) {
    microNN net;
    net.init(sizes.front(), sizes.back());
    for (std::size_t l = 1; l + 1 < sizes.size(); ++l) net.addLayer(sizes[l]);
    scriptedDraws draws({0});
    net.build(2, weight, weight);
    return net;
}

// Every weight of a network in (source, target) order.
inline std::vector<float> weightList(const microNN& net) {
    std::vector<float> values;
    for (const auto& [s, targets] : net.weights)
        for (const auto& [t, w] : targets) values.push_back(w);
    return values;
}

// True when weightsIn holds exactly the mirror of weights.
inline bool mirrored(const microNN& net) {
    microNN::WeightMap flipped;
    for (const auto& [s, targets] : net.weights)
        for (const auto& [t, w] : targets) flipped[t][s] = w;
    return flipped == net.weightsIn;
}
