#pragma once

#include <vector>

#include "microNN.h"

// The population: one genome (network) per car, bred generation by generation.
// Its own network part, inherited from microNN, stays empty.
class microNEAT : public microNN {
public:
    std::vector<microNN> population;  // the genomes; genome i drives car i
    float minFitness = 0.0f;          // eliminateWeak kills every genome below this
    int populationSize = 0;           // size given to init; rebirth divides it among the parents
    int startFitness = 0;             // fitness every new genome starts with
    int generation = 0;               // 0 after init, one more after each rebirth

    void init(int size, microNN prototype, float mutationAmount, float minimumFitness, int startingFitness);
    std::vector<float> feedForward(std::vector<float> inputs, int index);
    void setFitness(std::vector<float> scores);
    void eliminateWeak();
    std::vector<microNN> selectBest(int n);
    void rebirth(std::vector<microNN> parents, float mutationAmount);
    void kill(int index);
    int size() const;
    int aliveCount() const;
    bool isAlive(int index) const;
    int getGeneration() const;
    int indexOfMin(std::vector<float> values) const;
};
