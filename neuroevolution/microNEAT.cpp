/*
 * Keeps a population of microNN genomes and breeds it. init fills the population with mutated
 * clones of one prototype. Scores come in through setFitness, and eliminateWeak marks genomes
 * below minFitness dead. selectBest takes the n fittest and empties the population, then rebirth
 * refills it from those parents and counts the generation. selectBest must run before rebirth,
 * because rebirth appends to whatever population is left.
 */
#include "microNEAT.h"

#include <cmath>
#include <iostream>
#include <utility>

void microNEAT::init(int size, microNN prototype, float mutationAmount, float minimumFitness, int startingFitness) {
    population.clear();
    generation = 0;
    startFitness = startingFitness;
    if (size > 0) population.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        // Each clone takes its own draws from the shared generator: one discarded draw, then one
        // per weight.
        microNN genome = prototype.clone();
        genome.mutate(mutationAmount);
        genome.fitness = static_cast<float>(startingFitness);
        population.push_back(std::move(genome));
    }
    populationSize = size;
    minFitness = minimumFitness;
}

std::vector<float> microNEAT::feedForward(std::vector<float> inputs, int index) {
    // An index outside the population gives an empty output instead of a lookup.
    if (index < 0 || index >= size()) return {};
    return population[static_cast<std::size_t>(index)].feedForward(std::move(inputs), 0);
}

void microNEAT::setFitness(std::vector<float> scores) {
    // A shorter list leaves the remaining genomes' fitness as it was.
    for (std::size_t j = 0; j < population.size() && j < scores.size(); ++j) population[j].fitness = scores[j];
}

void microNEAT::eliminateWeak() {
    // This only marks genomes: dead ones keep their index and still count in size().
    for (int j = 0; j < size(); ++j)
        if (population[static_cast<std::size_t>(j)].fitness < minFitness) kill(j);
}

std::vector<microNN> microNEAT::selectBest(int n) {
    std::vector<microNN> best;
    // Slots beyond the population's size could never be filled, and the
    // lowest free slot is always taken first, so capping changes no result.
    const int slots = n < size() ? n : size();
    if (slots >= 1) {
        // Every slot starts at -1e7, so a genome whose fitness is at or below that value never
        // fills one.
        std::vector<float> slotValues(static_cast<std::size_t>(slots), -1e7f);
        std::vector<int> slotGenomes(static_cast<std::size_t>(slots), -1);  // -1: no genome yet
        for (std::size_t j = 0; j < population.size(); ++j) {
            // A genome replaces the weakest slot only when it is strictly fitter, and ties keep
            // the earlier genome. Example with n 2 and fitnesses 5, 9, 7: the slots go {5, -1e7},
            // then {5, 9}, then {7, 9}. Genomes 2 and 1 come back in slot order, not sorted.
            const auto m = static_cast<std::size_t>(indexOfMin(slotValues));
            if (population[j].fitness > slotValues[m]) {
                slotValues[m] = population[j].fitness;
                slotGenomes[m] = static_cast<int>(j);
            }
        }
        // Slots no genome took are skipped: fewer parents come back.
        for (int g : slotGenomes)
            if (g >= 0) best.push_back(population[static_cast<std::size_t>(g)]);
    }
    // The population is emptied even when no genome was picked.
    population.clear();
    return best;
}

void microNEAT::rebirth(std::vector<microNN> parents, float mutationAmount) {
    if (!parents.empty()) {
        // Each parent gets ceil(populationSize / parents) children, so the population can exceed
        // populationSize: 10 over 3 parents gives 4 each, 12 genomes.
        const float share = static_cast<float>(populationSize) / static_cast<float>(parents.size());
        const int children = static_cast<int>(std::ceil(share));
        if (children > 0) population.reserve(population.size() + parents.size() * static_cast<std::size_t>(children));
        for (const microNN& parent : parents) {
            for (int c = 0; c < children; ++c) {
                microNN child = parent.clone();
                // Child 0 is an unmutated copy, so each parent's weights carry over once
                // unchanged.
                if (c != 0) child.mutate(mutationAmount);
                child.fitness = static_cast<float>(startFitness);
                child.dead = false;
                population.push_back(std::move(child));
            }
        }
    }
    // The generation counts even when no parents came in and nothing was added.
    ++generation;
    std::cout << "\nRebirthing done. Current generation: " << generation << "\n";
}

void microNEAT::kill(int index) {
    if (index >= 0 && index < size()) population[static_cast<std::size_t>(index)].dead = true;
}

int microNEAT::size() const { return static_cast<int>(population.size()); }

int microNEAT::aliveCount() const {
    int alive = 0;
    for (const microNN& genome : population)
        if (!genome.dead) ++alive;
    return alive;
}

bool microNEAT::isAlive(int index) const {
    return index >= 0 && index < size() && !population[static_cast<std::size_t>(index)].dead;
}

int microNEAT::getGeneration() const { return generation; }

int microNEAT::indexOfMin(std::vector<float> values) const {
    // Returns the first index of the smallest value, or -1 for an empty list.
    if (values.empty()) return -1;
    int result = 0;
    float smallest = values[0];
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (smallest > values[i]) {
            smallest = values[i];
            result = static_cast<int>(i);
        }
    }
    return result;
}
