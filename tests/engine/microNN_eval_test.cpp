/*
 * Pins down how microNN mutates and evaluates, feeding its random draws from a script. mutate
 * takes one draw it discards, then one draw per weight in (source, target) order, even when the
 * amount is zero. It moves each weight so that draws 0 and 32767 give minus and plus half the
 * amount, and writes each change to both weights[source][target] and weightsIn[target][source].
 * feedForward copies the inputs into the first neurons and gives each later neuron the float sum
 * of its weighted sources. clone keeps the network but zeroes the run state, while a plain copy
 * keeps every field.
 */
#include <gtest/gtest.h>

#include "engineTesting.h"
#include "microNN.h"
#include "randomDraw.h"

// Draw 1 sits just above the low end, so the step is a little under −1.4 and 0.001 ends near
// −1.3989. Equality with one exact float fixes how that sum is rounded, and the mirror entry must
// match it bit for bit.
TEST(MicroNNMutate, DoublePrecisionStepRoundedOnce) {
    microNN net = layeredNet({1, 1}, 0.001f);
    scriptedDraws draws({32767, 1});  // the first draw is discarded
    net.mutate(2.8f);
    EXPECT_EQ(net.weights[0][1], -1.3989145755767822f);
    EXPECT_EQ(net.weightsIn[1][0], -1.3989145755767822f);
    EXPECT_EQ(draws.taken(), 2u);
}

// The draws 32767 and 0 move a weight by exactly half the amount either way.
TEST(MicroNNMutate, NoiseEnds) {
    const struct {
        int draw;
        float amount;
        float start;
        float result;
    } cases[] = {{32767, 1.0f, 0.0f, 0.5f}, {0, 1.0f, 0.0f, -0.5f}, {32767, 2.8f, 0.0f, 1.39999997615814208984375f},
                 {0, 2.8f, 0.25f, 0.25f - 1.39999997615814208984375f}, {12345, 0.0f, 0.001f, 0.001f}};
    for (const auto& c : cases) {
        microNN net = layeredNet({1, 1}, c.start);
        scriptedDraws draws({0, c.draw});
        net.mutate(c.amount);
        EXPECT_EQ(net.weights[0][1], c.result) << c.draw << " " << c.amount;
    }
}

// One discarded draw, then one per weight in (source, target) order; mirror kept.
TEST(MicroNNMutate, FortyFiveDrawsInWeightOrder) {
    // Layers 9, 4, 2 give 9·4 + 4·2 = 44 weights over 15 neurons. The leading 32767 fills the
    // discarded draw, so the counting script lines up with the weights from the first one on.
    microNN net = layeredNet({9, 4, 2}, 0.0f);
    std::vector<int> script = countingDraws(44);
    script.insert(script.begin(), 32767);
    scriptedDraws draws(script);
    net.mutate(1.0f);
    EXPECT_EQ(draws.taken(), 45u);
    const std::vector<float> weights = weightList(net);
    ASSERT_EQ(weights.size(), 44u);
    for (int k = 0; k < 44; ++k)
        EXPECT_EQ(weights[k], static_cast<float>(static_cast<double>(drawValue(k)) - 0.5)) << k;
    EXPECT_EQ(net.weights[0][9], -0.5f);
    EXPECT_TRUE(mirrored(net));
}

TEST(MicroNNMutate, DrawCountWithAmountZeroAndWithoutWeights) {
    microNN net = layeredNet({9, 4, 2}, 0.125f);
    {
        // A one-value script repeats, so 30000 serves all 45 draws. Amount 0 still takes every
        // draw but leaves each weight at 0.125.
        scriptedDraws draws({30000});
        net.mutate(0.0f);
        EXPECT_EQ(draws.taken(), 45u);
    }
    EXPECT_EQ(weightList(net), std::vector<float>(44, 0.125f));

    // An empty hidden layer means no weights at all, so only the discarded draw is taken.
    microNN bare = layeredNet({3, 0, 1}, 0.0f);
    scriptedDraws draws({30000});
    bare.mutate(1.0f);
    EXPECT_EQ(draws.taken(), 1u);
    EXPECT_TRUE(bare.weights.empty());
    EXPECT_TRUE(bare.weightsIn.empty());
}

TEST(MicroNNForward, SmallNetworks) {
    const struct {
        const char* name;
        std::vector<int> sizes;
        float weight;
        std::vector<float> inputs;
        std::vector<float> outputs;
    } cases[] = {
        // Sums in ascending source order, in float: 1e8 + 1 is lost before -1e8 comes.
        {"cancelling sum", {3, 1}, 1.0f, {1e8f, 1.0f, -1e8f}, {0.0f}},
        {"zero inputs", {9, 4, 2}, 0.75f, std::vector<float>(9, 0.0f), {0.0f, 0.0f}},
        {"two layers", {9, 4, 2}, 0.5f, std::vector<float>(9, 1.0f), {9.0f, 9.0f}},
        {"no hidden neurons", {3, 0, 1}, 1.0f, {1.0f, 2.0f, 3.0f}, {0.0f}},
    };
    // Tracing two layers: each hidden neuron gets 9 × 1 × 0.5 = 4.5, and each output gets 4 × 4.5
    // × 0.5 = 9. With no hidden neurons nothing feeds the output, so it stays 0.
    for (const auto& c : cases) {
        microNN net = layeredNet(c.sizes, c.weight);
        EXPECT_EQ(net.feedForward(c.inputs, 0), c.outputs) << c.name;
    }
}

TEST(MicroNNForward, WeightsPerSource) {
    microNN net = layeredNet({2, 1}, 0.0f);
    net.weightsIn[2][0] = 0.5f;
    net.weightsIn[2][1] = 0.25f;
    // weightsIn is indexed by target, then source, so neuron 2 gets 2 × 0.5 + 4 × 0.25 = 2.
    // neurons holds the inputs and the output side by side.
    EXPECT_EQ(net.feedForward({2.0f, 4.0f}, 0), (std::vector<float>{2.0f}));
    EXPECT_EQ(net.neurons, (std::vector<float>{2.0f, 4.0f, 2.0f}));
}

// The input count is what is given: a tenth input lands in neuron 9 and is
// overwritten; a missing ninth keeps its last value.
TEST(MicroNNForward, InputCountIsTheListLength) {
    microNN net = layeredNet({9, 4, 2}, 0.5f);
    std::vector<float> nine(9, 1.0f);
    const std::vector<float> expected = net.feedForward(nine, 0);
    std::vector<float> ten = nine;
    ten.push_back(1000.0f);
    EXPECT_EQ(net.feedForward(ten, 0), expected);

    // A new net's neuron 8 is 0, while net still holds 1 there from its nine-input run.
    microNN fresh = layeredNet({9, 4, 2}, 0.5f);
    fresh.feedForward(std::vector<float>(8, 1.0f), 0);
    EXPECT_EQ(fresh.neurons[8], 0.0f);
    net.feedForward(std::vector<float>(8, 2.0f), 0);
    EXPECT_EQ(net.neurons[8], 1.0f);
}

TEST(MicroNNForward, InputLayerOnlyOtherModesAndBadShapes) {
    microNN inputsOnly;
    inputsOnly.init(3, 0);
    EXPECT_EQ(inputsOnly.feedForward({1.0f, 2.0f, 3.0f}, 0), (std::vector<float>{1.0f, 2.0f, 3.0f}));

    microNN net = layeredNet({2, 1}, 1.0f);
    // Mode 1 computes nothing: the result is empty and every neuron stays at zero.
    EXPECT_TRUE(net.feedForward({5.0f, 6.0f}, 1).empty());
    EXPECT_EQ(net.neurons, std::vector<float>(3, 0.0f));

    // More inputs than neurons: the extra ones are dropped.
    EXPECT_EQ(net.feedForward({1.0f, 2.0f, 3.0f, 4.0f, 5.0f}, 0), (std::vector<float>{3.0f}));

    // No layers at all: nothing to give back.
    microNN empty;
    EXPECT_TRUE(empty.feedForward({1.0f}, 0).empty());

    // Weights naming neurons that do not exist are skipped.
    net.weightsIn[2][7] = 1.0f;
    net.weightsIn[2][-1] = 1.0f;
    // Sources 7 and −1 are not among the 3 neurons, so neuron 2 sums only 1 + 1 = 2. The added
    // 4-neuron layer lies past the neurons there are, and the result is empty.
    net.layers = {2, 1, 4};
    EXPECT_EQ(net.feedForward({1.0f, 1.0f}, 0), (std::vector<float>{}));
    EXPECT_EQ(net.neurons[2], 2.0f);
}

TEST(MicroNNCopies, CloneIsAliveFreshAndIndependent) {
    microNN source = layeredNet({9, 4, 2}, 0.25f);
    source.feedForward(std::vector<float>(9, 1.0f), 0);
    source.dead = true;
    source.fitness = 7.0f;
    const microNN before = source;

    microNN child = source.clone();
    EXPECT_FALSE(child.dead);
    EXPECT_EQ(child.fitness, 0.0f);
    EXPECT_EQ(child.inputCount, 0);
    EXPECT_EQ(child.outputCount, 0);
    EXPECT_EQ(child.layers, source.layers);
    EXPECT_EQ(child.neurons, source.neurons);
    EXPECT_EQ(child.weights, source.weights);
    EXPECT_EQ(child.weightsIn, source.weightsIn);

    // After the discarded 0 the repeating script alternates 32767 and 0, so every child weight
    // moves by ±0.5 while the source's weights and neurons must stay as they were.
    scriptedDraws draws({0, 32767});
    child.mutate(1.0f);
    child.feedForward(std::vector<float>(9, 3.0f), 0);
    EXPECT_NE(child.weights, source.weights);
    EXPECT_EQ(source.weights, before.weights);
    EXPECT_EQ(source.weightsIn, before.weightsIn);
    EXPECT_EQ(source.neurons, before.neurons);
}

TEST(MicroNNCopies, CopyTakesEveryFieldAndStaysApart) {
    microNN source = layeredNet({9, 4, 2}, 0.25f);
    source.dead = true;
    source.fitness = 7.0f;
    microNN copy = source;
    EXPECT_TRUE(copy.dead);
    EXPECT_EQ(copy.fitness, 7.0f);
    EXPECT_EQ(copy.inputCount, 9);
    EXPECT_EQ(copy.outputCount, 2);

    scriptedDraws draws({0, 32767});
    copy.mutate(1.0f);
    copy.feedForward(std::vector<float>(9, 3.0f), 0);
    EXPECT_EQ(weightList(source), std::vector<float>(44, 0.25f));
    EXPECT_EQ(source.neurons, std::vector<float>(15, 0.0f));
}

TEST(MicroNNCopies, SetNetworkFromOwnFields) {
    microNN net = layeredNet({2, 1}, 0.5f);
    net.dead = true;
    net.fitness = 4.0f;
    // Passing the object's own fields back in keeps the layers, the weights and the mirror intact;
    // dead is cleared while fitness stays.
    net.setNetwork(net.layers, net.neurons, net.weights, net.weightsIn);
    EXPECT_EQ(net.layers, (std::vector<int>{2, 1}));
    EXPECT_EQ(weightList(net), std::vector<float>(2, 0.5f));
    EXPECT_TRUE(mirrored(net));
    EXPECT_FALSE(net.dead);
    EXPECT_EQ(net.fitness, 4.0f);
}
