#pragma once

#include <map>
#include <vector>

// The next value of the process-wide generator divided by 32767: a float from
// 0 to 1, both ends included. The draft network's own source of draws.
float draftRandom01();

// A leaner network built like microNN but with one weight map, no fitness,
// no dead flag and no forward pass. Connecting its layers lists every weight
// on standard output. It needs no base class: nothing drives it as an app.
class microNNDraft {
public:
    using WeightMap = std::map<int, std::map<int, float>>;

    int inputCount = 0;             // input count given to init
    int outputCount = 0;            // output count given to init; build appends that layer
    float rangeLow = 0.0f;          // low bound of a weight range; nothing sets it
    float rangeHigh = 0.0f;         // high bound of a weight range; nothing sets it
    std::vector<int> layers;        // neuron count per layer, input layer first
    std::vector<float> neurons;     // value of every neuron, by global index
    std::vector<float> extraValues; // emptied by init, otherwise unused
    WeightMap weights;              // weights[source][target], the only weight map

    int init(int inputs, int outputs);
    int addLayer(int neuronCount);
    int build(int connectionMode, float low, float high);
    std::vector<float> feedForward(std::vector<float> inputs, int mode);
    bool setWeight(int source, int target, float weight);
    void connectAll(float low, float high);
    void connectLayers(float low, float high);
    std::vector<int> layerRange(int layer) const;
};
