/*
 * Exercises microNEAT through its population lifecycle. init clones a prototype into a population
 * and draws mutations genome by genome. setFitness and eliminateWeak score genomes and mark them
 * dead. selectBest copies the fittest genomes out and empties the population, and rebirth appends
 * their children and advances the generation. scriptedDraws fixes every random value, capturedCout
 * catches the printed lines, and genomes are told apart by the index stored in inputCount.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "capturedCout.h"
#include "engineTesting.h"
#include "microNEAT.h"
#include "randomDraw.h"

namespace {

// A population whose genomes carry their index in inputCount (copies keep
// it), so a test can tell which genome came back.
microNEAT taggedPopulation(const std::vector<float>& fitness) {
    microNEAT neat;
    scriptedDraws draws({16384});
    // The last two arguments become minFitness and startFitness, so this population has a survival
    // threshold of 0 and starts every genome at fitness 10.
    neat.init(static_cast<int>(fitness.size()), layeredNet({2, 1}, 0.5f), 1.0f, 0.0f, 10);
    for (std::size_t j = 0; j < fitness.size(); ++j) {
        // inputCount is reused as a tag here; nothing in these tests runs a tagged genome, so its
        // real meaning does not matter.
        neat.population[j].inputCount = static_cast<int>(j);
        neat.population[j].fitness = fitness[j];
    }
    return neat;
}

std::vector<int> tags(const std::vector<microNN>& genomes) {
    std::vector<int> result;
    for (const microNN& g : genomes) result.push_back(g.inputCount);
    return result;
}

}  // namespace

TEST(MicroNEATInit, ClonesMutatesAndDrawsGenomeByGenome) {
    const microNN prototype = layeredNet({9, 4, 2}, 0.0f);
    microNEAT neat;
    // Each genome takes 45 draws, one discarded and then one per each of the 44 weights of a 9-4-2
    // net, so 200 genomes consume draws 0 to 8999 in order.
    scriptedDraws draws(countingDraws(200 * 45));
    neat.init(200, prototype, 1.0f, 0.0f, 10);
    EXPECT_EQ(draws.taken(), 200u * 45u);
    EXPECT_EQ(neat.size(), 200);
    EXPECT_EQ(neat.aliveCount(), 200);
    EXPECT_EQ(neat.getGeneration(), 0);
    EXPECT_EQ(neat.populationSize, 200);
    EXPECT_EQ(neat.startFitness, 10);
    EXPECT_EQ(neat.minFitness, 0.0f);
    // init leaves the prototype it is given unchanged.
    EXPECT_EQ(weightList(prototype), std::vector<float>(44, 0.0f));
    for (int g : {0, 1, 199}) {
        const microNN& genome = neat.population[g];
        EXPECT_EQ(genome.fitness, 10.0f);
        EXPECT_FALSE(genome.dead);
        EXPECT_TRUE(mirrored(genome));
        // Genome g's first weight takes the draw after its discarded one.
        EXPECT_EQ(genome.weights.at(0).at(9), static_cast<float>(static_cast<double>(drawValue(g * 45 + 1)) - 0.5));
    }
}

TEST(MicroNEATInit, ReinitReplacesPopulationAndGeneration) {
    microNEAT neat = taggedPopulation({1, 2, 3});
    // Killing genome 0 and rebirthing from one parent moves the generation to 1, so the re-init
    // below is seen to reset it.
    neat.kill(0);
    {
        capturedCout out;
        neat.rebirth(neat.selectBest(1), 1.0f);
    }
    ASSERT_EQ(neat.getGeneration(), 1);
    neat.init(0, layeredNet({2, 1}, 0.5f), 1.0f, -3.0f, 5);
    EXPECT_EQ(neat.size(), 0);
    EXPECT_EQ(neat.getGeneration(), 0);
    EXPECT_EQ(neat.minFitness, -3.0f);
    EXPECT_EQ(neat.startFitness, 5);
}

TEST(MicroNEATFitness, SetFitnessAndEliminateWeak) {
    microNEAT neat = taggedPopulation({10, 10, 10, 10});
    neat.kill(1);
    // Scores are matched to genomes by position, and the surplus score is ignored.
    neat.setFitness({0.0f, 4.0f, -0.5f, 2.0f, 99.0f});  // the fifth score has no genome
    EXPECT_EQ(neat.population[1].fitness, 4.0f);        // dead genomes get theirs too
    // With minFitness 0, a score of exactly 0 survives and -0.5 dies. Genome 1 stays dead despite
    // its 4.0, since eliminateWeak does not revive.
    neat.eliminateWeak();
    EXPECT_TRUE(neat.isAlive(0));  // equal to the threshold survives
    EXPECT_FALSE(neat.isAlive(1));
    EXPECT_FALSE(neat.isAlive(2));
    EXPECT_TRUE(neat.isAlive(3));
    EXPECT_EQ(neat.aliveCount(), 2);
    EXPECT_EQ(neat.size(), 4);

    // A shorter list leaves the rest as they were.
    neat.setFitness({7.0f});
    EXPECT_EQ(neat.population[0].fitness, 7.0f);
    EXPECT_EQ(neat.population[3].fitness, 2.0f);
}

// Indices outside the population are ignored, read as dead and give no outputs.
TEST(MicroNEATIndex, OutOfRangeIsHarmless) {
    microNEAT neat = taggedPopulation({1, 2});
    for (int index : {-1, 2, 1000}) {
        neat.kill(index);
        EXPECT_FALSE(neat.isAlive(index));
        EXPECT_TRUE(neat.feedForward({1.0f, 1.0f}, index).empty());
    }
    EXPECT_EQ(neat.aliveCount(), 2);
}

TEST(MicroNEATIndex, FeedForwardRunsOnTheGenomeDeadOrAlive) {
    microNEAT neat = taggedPopulation({1, 2});
    // Only weightsIn is changed, so the output 6 = 3 × 2 shows feedForward reads weightsIn and,
    // here, returns the plain weighted sum.
    neat.population[1].weightsIn[2][0] = 2.0f;
    neat.kill(1);
    EXPECT_EQ(neat.feedForward({3.0f, 0.0f}, 1), (std::vector<float>{6.0f}));
    // The neuron values stay on the genome that ran, and genome 0's stay at zero.
    EXPECT_EQ(neat.population[1].neurons, (std::vector<float>{3.0f, 0.0f, 6.0f}));
    EXPECT_EQ(neat.population[0].neurons, std::vector<float>(3, 0.0f));
}

TEST(MicroNEATSelect, IndexOfMin) {
    const microNEAT neat;
    const struct {
        std::vector<float> values;
        int index;
    } cases[] = {{{3, 1, 1}, 1}, {{4}, 0}, {{2, 2, 3}, 0}, {{5, -1, 0, -1}, 1}, {{}, -1}};
    for (const auto& c : cases) EXPECT_EQ(neat.indexOfMin(c.values), c.index);
}

// Each genome is offered the slot holding the smallest value, taking the lowest such slot, and
// replaces it only when strictly greater. For {1,3,2,5} with 2 slots: g0 and g1 fill slots 0 and
// 1, g2 (2) replaces g0 (1), g3 (5) replaces g2, leaving {3,1}. Scores of -1e7 and below never
// fill a slot in these cases.
TEST(MicroNEATSelect, SlotOrderAndTieRules) {
    const struct {
        std::vector<float> fitness;
        int n;
        std::vector<int> chosen;
    } cases[] = {
        {{1, 3, 2, 5}, 2, {3, 1}},
        {{2, 2, 3}, 2, {2, 1}},  // the lowest slot holding the smallest value is challenged
        {{5, 5, 5}, 2, {0, 1}},  // an equal fitness displaces nothing
        {{4, 9, 1, 7, 8, 2}, 3, {4, 1, 3}},
        // Fewer qualifying genomes than slots: the empty slots are skipped.
        {{-1e7f, 4, -2e7f}, 3, {1}},
        {{-1e7f}, 1, {}},
        {{1, 2}, 0, {}},
        {{1, 2}, -4, {}},
        {{-3e7f, 6, 2}, 1 << 30, {1, 2}},  // more slots than genomes
        {{}, 3, {}},
    };
    for (const auto& c : cases) {
        microNEAT neat = taggedPopulation(c.fitness);
        EXPECT_EQ(tags(neat.selectBest(c.n)), c.chosen) << "n " << c.n;
        // selectBest empties the population but leaves the generation unchanged.
        EXPECT_EQ(neat.size(), 0);
        EXPECT_EQ(neat.aliveCount(), 0);
        EXPECT_EQ(neat.getGeneration(), 0);
    }
}

// Being dead does not stop a genome from being selected.
TEST(MicroNEATSelect, ParentsAreWholeCopiesDeadIncluded) {
    microNEAT neat = taggedPopulation({1, 50, 3});
    neat.kill(1);
    neat.population[1].neurons = {1.0f, 2.0f, 3.0f};
    const std::vector<microNN> parents = neat.selectBest(1);
    ASSERT_EQ(parents.size(), 1u);
    EXPECT_TRUE(parents[0].dead);
    EXPECT_EQ(parents[0].fitness, 50.0f);
    EXPECT_EQ(parents[0].neurons, (std::vector<float>{1.0f, 2.0f, 3.0f}));
}

namespace {

// Parents with distinct weights on a population of size 200.
struct Rebirth : ::testing::Test {
    microNEAT neat;  // emptied by selectBest, as before every rebirth

    // selectBest empties the population while populationSize stays 200, so each rebirth test
    // starts from nothing.
    void SetUp() override {
        scriptedDraws draws({16384});
        neat.init(200, layeredNet({9, 4, 2}, 0.0f), 1.0f, 0.0f, 10);
        neat.selectBest(5);
    }
    // Parent k has every weight equal to k+1, is dead and scores -50, so children are seen to be
    // reset to fitness 10 and alive.
    static std::vector<microNN> parents(int count) {
        std::vector<microNN> list;
        for (int k = 0; k < count; ++k) {
            microNN parent = layeredNet({9, 4, 2}, static_cast<float>(k + 1));
            parent.dead = true;
            parent.fitness = -50.0f;
            list.push_back(parent);
        }
        return list;
    }
};

}  // namespace

TEST_F(Rebirth, ChildrenPerParent) {
    const struct {
        int parents;
        int children;
    } cases[] = {{5, 40}, {3, 67}, {1, 200}, {0, 0}};
    for (const auto& c : cases) {
        // Cleared each round because rebirth appends to what is already there.
        neat.population.clear();
        const int generationBefore = neat.getGeneration();
        scriptedDraws draws({0, 32767, 100});
        capturedCout out;
        neat.rebirth(parents(c.parents), 2.8f);
        EXPECT_EQ(neat.size(), c.parents * c.children) << c.parents;
        EXPECT_EQ(neat.aliveCount(), neat.size());
        EXPECT_EQ(neat.getGeneration(), generationBefore + 1);
        // Each parent's first child is an unmutated copy taking no draws, and every other child
        // takes 45. For 5 parents that is 5 × 39 × 45 = 8775 draws.
        EXPECT_EQ(draws.taken(), static_cast<std::size_t>(c.parents * (c.children - (c.children > 0)) * 45));
        for (int k = 0; k < c.parents; ++k) {
            const float parentWeight = static_cast<float>(k + 1);
            for (int child = 0; child < c.children; ++child) {
                const microNN& genome = neat.population[k * c.children + child];
                EXPECT_EQ(genome.fitness, 10.0f);
                EXPECT_FALSE(genome.dead);
                const std::vector<float> weights = weightList(genome);
                if (child == 0) {
                    EXPECT_EQ(weights, std::vector<float>(44, parentWeight)) << k;
                    continue;
                }
                // At most 1.4 either way, give or take the rounding near the parent's weight.
                for (float w : weights) EXPECT_LE(std::fabs(w - parentWeight), 1.40001f);
                // Each mutated child differs from its parent in at least one weight.
                EXPECT_NE(weights, std::vector<float>(44, parentWeight));
            }
        }
    }
}

TEST_F(Rebirth, AppendsBehindExistingGenomes) {
    neat.population.push_back(layeredNet({9, 4, 2}, 9.0f));
    neat.kill(0);
    capturedCout out;
    neat.rebirth(parents(5), 2.8f);
    // 1 kept genome plus 5 × 40 children. Parent 2's children start at 1 + 40 = 41.
    ASSERT_EQ(neat.size(), 201);
    EXPECT_FALSE(neat.isAlive(0));
    EXPECT_EQ(weightList(neat.population[0]), std::vector<float>(44, 9.0f));
    EXPECT_EQ(weightList(neat.population[1]), std::vector<float>(44, 1.0f));
    EXPECT_EQ(weightList(neat.population[41]), std::vector<float>(44, 2.0f));
}

// One line per rebirth, parents or none, and no flush.
TEST_F(Rebirth, PrintsTheGenerationLine) {
    capturedCout out;
    neat.rebirth(parents(5), 2.8f);
    neat.rebirth({}, 2.8f);
    EXPECT_EQ(out.text(),
              "\nRebirthing done. Current generation: 1\n"
              "\nRebirthing done. Current generation: 2\n");
    EXPECT_EQ(out.flushes(), 0);
    // Only the first rebirth bred; the one with no parents added none.
    EXPECT_EQ(neat.size(), 200);
}

TEST_F(Rebirth, PopulationSizeZeroBreedsNothing) {
    neat.populationSize = 0;
    capturedCout out;
    neat.rebirth(parents(2), 2.8f);
    EXPECT_EQ(neat.size(), 0);
    // No children are bred, yet the generation still advances.
    EXPECT_EQ(neat.getGeneration(), 1);
}
