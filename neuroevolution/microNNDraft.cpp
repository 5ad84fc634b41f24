/*
 * A lighter network grown by the same shape helpers as microNN. init starts the input layer and
 * addLayer appends more, then build adds the output layer and calls back connectAll or
 * connectLayers. Its weights take one draw each from the process-wide generator.
 */
#include "microNNDraft.h"

#include <iostream>

#include "networkShape.h"
#include "randomDraw.h"

float draftRandom01() { return static_cast<float>(nextDraw()) / 32767.0f; }

int microNNDraft::init(int inputs, int outputs) {
    inputCount = inputs;
    outputCount = outputs;
    layers.clear();
    extraValues.clear();
    // neurons and weights are kept: init appends to neurons.
    appendLayer(*this, inputs);
    return 0;
}

int microNNDraft::addLayer(int neuronCount) {
    appendLayer(*this, neuronCount);
    return 0;
}

int microNNDraft::build(int connectionMode, float low, float high) {
    return buildByMode(*this, connectionMode, low, high);
}

// Always empty, whatever the inputs or mode.
std::vector<float> microNNDraft::feedForward(std::vector<float> /*inputs*/, int /*mode*/) { return {}; }

bool microNNDraft::setWeight(int source, int target, float weight) {
    weights[source][target] = weight;
    return true;
}

void microNNDraft::connectAll(float low, float high) {
    weights.clear();
    // Covers every ordered pair of distinct neurons, backward pairs included: n neurons give
    // n·(n-1) weights.
    forEachNeuronPair(neurons.size(), [&](int i, int j) { weights[i][j] = weightFromDraw(draftRandom01(), low, high); });
}

void microNNDraft::connectLayers(float low, float high) {
    weights.clear();
    std::cout << "\n\nLayers size: " << layers.size() << "\n";
    // Layers {2, 3, 1} give 2·3 + 3·1 = 9 weights, drawn source by source.
    forEachAdjacentLink(layers, [&](int i, int j) { weights[i][j] = weightFromDraw(draftRandom01(), low, high); });
    for (const auto& [s, targets] : weights) {
        std::cout << "\n" << s << "\n    ";
        for (const auto& [t, w] : targets) std::cout << "   " << t << ": " << w;
        std::cout << "\n";
    }
}

std::vector<int> microNNDraft::layerRange(int layer) const { return layerSpan(layers, layer); }
