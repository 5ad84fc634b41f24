#pragma once

#include <map>
#include <vector>

#include "ofBaseApp.h"

// A small layered feed-forward network: no biases, no activation. Neurons are
// numbered by one global index, layer after layer, input layer first. Weights
// are kept twice: by source then target, and mirrored by target then source.
class microNN : public ofBaseApp {
public:
    using WeightMap = std::map<int, std::map<int, float>>;

    float fitness = 0.0f;       // the genome's fitness, set by the population
    bool dead = false;          // eliminated from the current generation
    int inputCount = 0;         // input count given to init
    int outputCount = 0;        // output count given to init; build appends that layer
    std::vector<int> layers;    // neuron count per layer, input layer first
    std::vector<float> neurons; // value of every neuron, by global index
    WeightMap weights;          // weights[source][target]
    WeightMap weightsIn;        // weightsIn[target][source]; the forward pass reads this one

    int init(int inputs, int outputs);
    int addLayer(int neuronCount);
    int build(int connectionMode, float low, float high);
    void connectLayers(float low, float high);
    void connectAll(float low, float high);
    std::vector<int> layerRange(int layer) const;
    bool setWeight(int source, int target, float weight);
    static float random01();

    std::vector<float> feedForward(std::vector<float> inputs, int mode);
    std::vector<float> propagate(std::vector<float> inputs);
    void mutate(float amount);
    microNN clone() const;
    void setNetwork(std::vector<int> newLayers, std::vector<float> newNeurons, WeightMap newWeights,
                    WeightMap newWeightsIn);
};
