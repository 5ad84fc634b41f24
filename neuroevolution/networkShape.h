#pragma once

#include <cstddef>
#include <vector>

// Shape helpers shared by the two network classes: both number their neurons
// by one global index, layer after layer, and create weights the same way.

// (first, end) of a layer's global neuron indices. An index outside the layer
// list gives an empty range (at 0 below, at the total above) so callers loop
// over nothing.
inline std::vector<int> layerSpan(const std::vector<int>& layers, int layer) {
    int first = 0;
    if (layer < 0) return {0, 0};
    for (int k = 0; k < layer && k < static_cast<int>(layers.size()); ++k) first += layers[k];
    if (layer >= static_cast<int>(layers.size())) return {first, first};
    return {first, first + layers[layer]};
}

// A weight from a draw r in [0, 1]: each step rounded to float.
inline float weightFromDraw(float r, float low, float high) {
    const float span = high - low;
    const float scaled = r * span;
    return scaled + low;
}

// Calls link(i, j) for every source i of layer l and target j of layer l+1,
// pair after pair, both ascending: the order in which mode 2 draws.
template <typename Link>
void forEachAdjacentLink(const std::vector<int>& layers, Link link) {
    for (std::size_t l = 0; l + 1 < layers.size(); ++l) {
        const std::vector<int> from = layerSpan(layers, static_cast<int>(l));
        const std::vector<int> to = layerSpan(layers, static_cast<int>(l + 1));
        for (int i = from[0]; i < from[1]; ++i)
            for (int j = to[0]; j < to[1]; ++j) link(i, j);
    }
}

// Calls link(i, j) for every ordered pair of distinct neurons 0..n-1 in (i, j)
// order: the order in which mode 1 draws.
template <typename Link>
void forEachNeuronPair(std::size_t n, Link link) {
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if (i != j) link(static_cast<int>(i), static_cast<int>(j));
}

// Appends n zeros (none for a negative n).
inline void appendZeros(std::vector<float>& values, int n) {
    if (n > 0) values.insert(values.end(), static_cast<std::size_t>(n), 0.0f);
}

// A neuron count as stored in a layer list: negative counts become 0 so that
// the layer sums never run below the neuron values that exist.
inline int layerSize(int n) { return n < 0 ? 0 : n; }

// Both network classes grow by the same steps over their layers and neurons.

// Appends a layer of n neurons with values 0.
template <typename Network>
void appendLayer(Network& network, int n) {
    network.layers.push_back(layerSize(n));
    appendZeros(network.neurons, n);
}

// Appends the output layer whatever the mode, then connects by mode (1: every
// pair, 2: adjacent layers). Gives 1 for a known mode, else 0 with no weight made.
template <typename Network>
int buildByMode(Network& network, int connectionMode, float low, float high) {
    appendLayer(network, network.outputCount);
    if (connectionMode == 1) {
        network.connectAll(low, high);
        return 1;
    }
    if (connectionMode == 2) {
        network.connectLayers(low, high);
        return 1;
    }
    return 0;
}
