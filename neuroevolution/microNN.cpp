#include "microNN.h"

#include <utility>

#include "networkShape.h"
#include "randomDraw.h"

int microNN::init(int inputs, int outputs) {
    dead = false;
    fitness = 0.0f;
    inputCount = inputs;
    outputCount = outputs;
    layers.clear();
    weights.clear();
    weightsIn.clear();
    // neurons is left as it is: init appends to it.
    appendLayer(*this, inputs);
    return 0;
}

int microNN::addLayer(int neuronCount) {
    appendLayer(*this, neuronCount);
    return 0;
}

int microNN::build(int connectionMode, float low, float high) {
    return buildByMode(*this, connectionMode, low, high);
}

void microNN::connectLayers(float low, float high) {
    weights.clear();
    forEachAdjacentLink(layers, [&](int i, int j) {
        const float w = weightFromDraw(random01(), low, high);
        weights[i][j] = w;
        weightsIn[j][i] = w;
    });
}

void microNN::connectAll(float low, float high) {
    weights.clear();
    forEachNeuronPair(neurons.size(), [&](int i, int j) { weights[i][j] = weightFromDraw(random01(), low, high); });
}

std::vector<int> microNN::layerRange(int layer) const { return layerSpan(layers, layer); }

bool microNN::setWeight(int source, int target, float weight) {
    weights[source][target] = weight;
    return true;
}

float microNN::random01() { return static_cast<float>(nextDraw()) / 32767.0f; }

std::vector<float> microNN::feedForward(std::vector<float> inputs, int mode) {
    if (mode != 0) return {};
    return propagate(std::move(inputs));
}

std::vector<float> microNN::propagate(std::vector<float> inputs) {
    // Inputs beyond the neuron values are dropped; indices outside the neuron
    // values (possible only through setNetwork) are skipped, never touched.
    const std::size_t count = neurons.size();
    for (std::size_t i = 0; i < inputs.size() && i < count; ++i) neurons[i] = inputs[i];
    if (layers.empty()) return {};
    // Walk the layer ranges with a running sum and the incoming-weight map
    // with one iterator alongside: both go up in neuron order, so no lookups.
    int first = layers[0];
    int lastFirst = 0;
    auto incoming = weightsIn.lower_bound(first);
    for (std::size_t l = 1; l < layers.size(); ++l) {
        const int end = first + layers[l];
        for (int k = first; k < end && static_cast<std::size_t>(k) < count; ++k) {
            while (incoming != weightsIn.end() && incoming->first < k) ++incoming;
            float sum = 0.0f;
            if (incoming != weightsIn.end() && incoming->first == k) {
                // Products first, then the sum in the same order: keeps the
                // running sum out of the map walk's calls, same roundings.
                float products[16];
                std::size_t pending = 0;
                for (const auto& [s, w] : incoming->second) {
                    if (s < 0 || static_cast<std::size_t>(s) >= count) continue;
                    products[pending++] = neurons[static_cast<std::size_t>(s)] * w;
                    if (pending == 16) {
                        for (std::size_t p = 0; p < pending; ++p) sum = products[p] + sum;
                        pending = 0;
                    }
                }
                for (std::size_t p = 0; p < pending; ++p) sum = products[p] + sum;
            }
            neurons[static_cast<std::size_t>(k)] = sum;
        }
        lastFirst = first;
        first = end;
    }
    std::vector<float> outputs;
    outputs.reserve(static_cast<std::size_t>(first - lastFirst));
    for (int k = lastFirst; k < first && static_cast<std::size_t>(k) < count; ++k) outputs.push_back(neurons[k]);
    return outputs;
}

void microNN::mutate(float amount) {
    random01();  // the first draw is discarded, even with no weights
    const double a = amount;
    for (auto& [s, targets] : weights) {
        for (auto& [t, w] : targets) {
            const double r = random01();
            // In double, rounded to float once when stored.
            w = static_cast<float>(static_cast<double>(w) + (r - 0.5) * a);
            weightsIn[t][s] = w;
        }
    }
}

microNN microNN::clone() const {
    microNN copy;
    copy.setNetwork(layers, neurons, weights, weightsIn);
    return copy;
}

void microNN::setNetwork(std::vector<int> newLayers, std::vector<float> newNeurons, WeightMap newWeights,
                         WeightMap newWeightsIn) {
    layers = std::move(newLayers);
    neurons = std::move(newNeurons);
    weights = std::move(newWeights);
    weightsIn = std::move(newWeightsIn);
    dead = false;
}
