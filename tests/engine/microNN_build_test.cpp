/*
 * Tests how microNN builds its connections. init sets the input and output counts, and addLayer
 * inserts hidden layers. build mode 2 links each layer fully to the next with one draw per weight,
 * storing weights by source then target and the mirror in weightsIn by target then source.
 * layerRange gives a layer's start and end neuron indices.
 */
#include <gtest/gtest.h>

#include "engineTesting.h"
#include "microNN.h"
#include "randomDraw.h"

namespace {

// The system's prototype: 9 inputs, one hidden layer of 4, 2 outputs, mode 2.
struct Net942 : ::testing::Test {
    microNN net;                        // the network under test
    int results[3] = {-1, -1, -1};      // what init, addLayer and build gave
    std::size_t drawsTaken = 0;         // draws the three calls took

    void buildWith(std::vector<int> script, float low, float high) {
        scriptedDraws draws(std::move(script));
        results[0] = net.init(9, 2);
        results[1] = net.addLayer(4);
        results[2] = net.build(2, low, high);
        drawsTaken = draws.taken();
    }
};

}  // namespace

TEST_F(Net942, ShapeMirrorAndFields) {
    buildWith({5000}, -0.001f, 0.001f);
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(results[1], 0);
    EXPECT_EQ(results[2], 1);
    EXPECT_EQ(net.layers, (std::vector<int>{9, 4, 2}));
    EXPECT_EQ(net.neurons, std::vector<float>(15, 0.0f));
    EXPECT_EQ(net.fitness, 0.0f);
    EXPECT_FALSE(net.dead);
    EXPECT_EQ(net.inputCount, 9);
    EXPECT_EQ(net.outputCount, 2);

    // Only the 9 inputs and 4 hidden neurons are sources. The 4 hidden and 2 output neurons are
    // targets in weightsIn.
    ASSERT_EQ(net.weights.size(), 13u);
    for (int s = 0; s <= 12; ++s) {
        std::vector<int> targets;
        for (const auto& entry : net.weights.at(s)) targets.push_back(entry.first);
        EXPECT_EQ(targets, s < 9 ? (std::vector<int>{9, 10, 11, 12}) : (std::vector<int>{13, 14})) << s;
    }
    ASSERT_EQ(net.weightsIn.size(), 6u);
    // Each hidden neuron has all 9 inputs as sources, and each output has the 4 hidden neurons.
    for (int t = 9; t <= 14; ++t) EXPECT_EQ(net.weightsIn.at(t).size(), t < 13 ? 9u : 4u) << t;
    EXPECT_TRUE(mirrored(net));
}

// One draw per weight in the order layer pair, source, target.
TEST_F(Net942, FortyFourDrawsInLinkOrder) {
    // Draw k has the value k/32767, so each weight reveals which draw it took.
    buildWith(countingDraws(44), 0.0f, 1.0f);
    EXPECT_EQ(drawsTaken, 44u);
    int k = 0;
    for (int i = 0; i < 9; ++i)
        for (int j = 9; j < 13; ++j, ++k) EXPECT_EQ(net.weights[i][j], drawValue(k)) << i << "->" << j;
    for (int i = 9; i < 13; ++i)
        for (int j = 13; j < 15; ++j, ++k) EXPECT_EQ(net.weights[i][j], drawValue(k)) << i << "->" << j;
}

TEST_F(Net942, WeightRangeEndsAreExact) {
    buildWith({0, 32767}, -0.001f, 0.001f);
    EXPECT_EQ(net.weights[0][9], -0.001f);
    EXPECT_EQ(net.weights[0][10], 0.001f);
    // weightsIn holds the same value as weights[0][10], looked up target first.
    EXPECT_EQ(net.weightsIn[10][0], 0.001f);
}

TEST(MicroNNBuild, LayerRange) {
    microNN net = layeredNet({9, 4, 2}, 0.0f);
    const struct {
        int layer;
        std::vector<int> range;
    } cases[] = {{0, {0, 9}}, {1, {9, 13}}, {2, {13, 15}},
                 // Outside the layer list: an empty range, never an overrun.
                 {-1, {0, 0}}, {3, {15, 15}}, {100, {15, 15}}};
    for (const auto& c : cases) EXPECT_EQ(net.layerRange(c.layer), c.range) << c.layer;
}

// Unknown modes, and layers that leave nothing to connect, create no weight and draw nothing.
TEST(MicroNNBuild, NothingToConnect) {
    const struct {
        std::vector<int> sizes;
        int mode;
        int result;
    } cases[] = {{{9, 4, 2}, 0, 0}, {{9, 4, 2}, 3, 0}, {{3, 0, 1}, 2, 1}};
    for (const auto& c : cases) {
        microNN net;
        net.init(c.sizes.front(), c.sizes.back());
        for (std::size_t l = 1; l + 1 < c.sizes.size(); ++l) net.addLayer(c.sizes[l]);
        scriptedDraws draws({1});
        EXPECT_EQ(net.build(c.mode, -1.0f, 1.0f), c.result);
        EXPECT_EQ(net.layers, c.sizes);
        EXPECT_EQ(net.neurons.size(), static_cast<std::size_t>(c.sizes[0] + c.sizes[1] + c.sizes[2]));
        EXPECT_TRUE(net.weights.empty());
        EXPECT_TRUE(net.weightsIn.empty());
        EXPECT_EQ(draws.taken(), 0u);
    }
}

TEST(MicroNNBuild, ConnectAllDrawsEveryOrderedPairIntoWeightsOnly) {
    microNN net;
    net.init(2, 1);
    scriptedDraws draws(countingDraws(6));
    EXPECT_EQ(net.build(1, 0.0f, 1.0f), 1);
    EXPECT_EQ(draws.taken(), 6u);
    // Every ordered pair of distinct neurons, with no self-links: 3 neurons give 6 links.
    const std::pair<int, int> order[] = {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}};
    int k = 0;
    for (const auto& [i, j] : order) EXPECT_EQ(net.weights[i][j], drawValue(k++));
    EXPECT_EQ(weightList(net).size(), 6u);
    EXPECT_TRUE(net.weightsIn.empty());
}

TEST(MicroNNBuild, SetWeightTouchesOnlyWeights) {
    microNN net = layeredNet({9, 4, 2}, 0.25f);
    const microNN::WeightMap before = net.weightsIn;
    EXPECT_TRUE(net.setWeight(0, 99, 0.5f));
    EXPECT_EQ(net.weights[0][99], 0.5f);
    // weightsIn is not updated, so after setWeight the two maps no longer mirror each other.
    EXPECT_EQ(net.weightsIn, before);
}

// init keeps the neuron values it finds and appends the input layer's.
TEST(MicroNNBuild, ReinitAppendsToNeuronsAndClearsTheRest) {
    microNN net = layeredNet({2, 1}, 0.5f);
    net.fitness = 3.0f;
    net.dead = true;
    EXPECT_EQ(net.init(2, 1), 0);
    // The 3 values of the 2-1 net plus 2 for the new input layer.
    EXPECT_EQ(net.neurons.size(), 5u);
    EXPECT_EQ(net.layers, (std::vector<int>{2}));
    EXPECT_TRUE(net.weights.empty());
    EXPECT_TRUE(net.weightsIn.empty());
    EXPECT_EQ(net.fitness, 0.0f);
    EXPECT_FALSE(net.dead);
}

// Negative counts are stored as empty layers, so ranges never leave the neuron values.
TEST(MicroNNBuild, NegativeCountsBecomeEmptyLayers) {
    microNN net;
    net.init(-3, 2);
    net.addLayer(-1);
    scriptedDraws draws({0});
    EXPECT_EQ(net.build(2, 0.0f, 1.0f), 1);
    EXPECT_EQ(net.layers, (std::vector<int>{0, 0, 2}));
    EXPECT_EQ(net.neurons.size(), 2u);
    EXPECT_TRUE(net.weights.empty());
    // With no weights, the two outputs stay zero whatever the input.
    EXPECT_EQ(net.feedForward({1.0f, 2.0f, 3.0f}, 0), (std::vector<float>{0.0f, 0.0f}));
}
