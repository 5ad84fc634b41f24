/*
 * Checks microNNDraft's build against microNN. Mode 2 connects each layer to the next, draws one
 * value per weight and prints every source with its target:weight pairs. Mode 1 connects every
 * ordered pair silently, and other modes return 0 and build nothing. DraftBuild records the
 * result, the printed text and the draw count of build alone.
 */
#include "microNNDraft.h"

#include <gtest/gtest.h>

#include "capturedCout.h"
#include "engineTesting.h"
#include "randomDraw.h"

namespace {

// Builds a draft network from layer sizes with scripted draws and returns what
// the build wrote on standard output.
struct DraftBuild {
    microNNDraft net;     // the network built
    int result = -1;      // what build gave
    std::string output;   // standard output of the build
    std::size_t draws;    // draws taken by the build

    // init and addLayer are expected to return 0. The draw script and cout capture cover only the
    // build call.
    DraftBuild(const std::vector<int>& sizes, int mode, std::vector<int> script, float low, float high) {
        EXPECT_EQ(net.init(sizes.front(), sizes.back()), 0);
        for (std::size_t l = 1; l + 1 < sizes.size(); ++l) EXPECT_EQ(net.addLayer(sizes[l]), 0);
        scriptedDraws scripted(std::move(script));
        capturedCout out;
        result = net.build(mode, low, high);
        output = out.text();
        draws = scripted.taken();
    }
};

}  // namespace

TEST(MicroNNDraft, ModeTwoListsEveryWeight) {
    const struct {
        std::vector<int> sizes;
        std::vector<int> script;
        std::string text;
    } cases[] = {
        {{2, 1},
         {0, 32767},
         "\n\nLayers size: 2\n"
         "\n0\n       2: -0.001\n"
         "\n1\n       2: 0.001\n"},
        {{1, 2}, {32767, 16384}, "\n\nLayers size: 2\n\n0\n       1: 0.001   2: 3.05008e-08\n"},
        {{3, 0, 1}, {1}, "\n\nLayers size: 3\n"},
    };
    for (const auto& c : cases) {
        DraftBuild b(c.sizes, 2, c.script, -0.001f, 0.001f);
        EXPECT_EQ(b.result, 1);
        EXPECT_EQ(b.output, c.text);
        EXPECT_EQ(b.net.layers, c.sizes);
        // Whatever range build is given, rangeLow and rangeHigh read 0 afterwards.
        EXPECT_EQ(b.net.rangeLow, 0.0f);
        EXPECT_EQ(b.net.rangeHigh, 0.0f);
    }
}

TEST(MicroNNDraft, ModeTwoMatchesMicroNNWeights) {
    DraftBuild draft({9, 4, 2}, 2, countingDraws(44), -0.001f, 0.001f);
    microNN net;
    net.init(9, 2);
    net.addLayer(4);
    scriptedDraws draws(countingDraws(44));
    net.build(2, -0.001f, 0.001f);
    EXPECT_EQ(draft.draws, 44u);
    EXPECT_EQ(draft.net.weights, net.weights);
    // 9 + 4 + 2 = 15 neuron values, all zero after building.
    EXPECT_EQ(draft.net.neurons, std::vector<float>(15, 0.0f));
}

TEST(MicroNNDraft, OtherModesWriteNothing) {
    DraftBuild all({2, 1}, 1, countingDraws(6), 0.0f, 1.0f);
    EXPECT_EQ(all.result, 1);
    EXPECT_EQ(all.output, "");
    EXPECT_EQ(all.draws, 6u);
    // Mode 1's pair order is 0→1, 0→2, 1→0, …, so 1→0 takes the third draw and 2→1 the sixth.
    EXPECT_EQ(all.net.weights[1][0], drawValue(2));
    EXPECT_EQ(all.net.weights[2][1], drawValue(5));

    for (int mode : {0, 3}) {
        DraftBuild none({2, 1}, mode, {5}, 0.0f, 1.0f);
        EXPECT_EQ(none.result, 0);
        EXPECT_EQ(none.output, "");
        EXPECT_EQ(none.draws, 0u);
        EXPECT_TRUE(none.net.weights.empty());
        EXPECT_EQ(none.net.layers, (std::vector<int>{2, 1}));
    }
}

TEST(MicroNNDraft, FeedForwardSetWeightAndInit) {
    DraftBuild b({2, 1}, 2, {0, 32767}, 0.0f, 1.0f);
    // feedForward gives no outputs here, whatever the input or index, and leaves the neurons at
    // zero.
    EXPECT_TRUE(b.net.feedForward({1.0f, 2.0f}, 0).empty());
    EXPECT_TRUE(b.net.feedForward({}, 7).empty());
    EXPECT_EQ(b.net.neurons, std::vector<float>(3, 0.0f));

    // setWeight accepts a target that no neuron has.
    EXPECT_TRUE(b.net.setWeight(0, 99, 0.5f));
    EXPECT_EQ(b.net.weights[0][99], 0.5f);
    EXPECT_EQ(b.net.weights[1][2], 1.0f);

    // init keeps neurons and weights, clears layers and extraValues.
    b.net.extraValues = {1.0f};
    EXPECT_EQ(b.net.init(2, 1), 0);
    // The 3 existing values plus 2 for the new input layer. The weights of sources 0 and 1 are
    // kept.
    EXPECT_EQ(b.net.neurons.size(), 5u);
    EXPECT_EQ(b.net.layers, (std::vector<int>{2}));
    EXPECT_TRUE(b.net.extraValues.empty());
    EXPECT_EQ(b.net.weights.size(), 2u);
    EXPECT_EQ(b.net.layerRange(0), (std::vector<int>{0, 2}));
    EXPECT_EQ(b.net.layerRange(1), (std::vector<int>{2, 2}));
}
