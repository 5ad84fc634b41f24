#include <vector>

#include "ofApp.h"

// Network driving: inputs, outputs, fitness and elimination.

namespace {

// Distance given to the network for a sensor hit the car does not have (its
// hits were never sensed): as far as a hit can be chosen at all.
constexpr float missingHitDistance = 1e6f;

}  // namespace

void ofApp::driveCarsByNetwork() {
    const int count = static_cast<int>(cars.size());
    std::vector<float> scores;
    scores.reserve(cars.size());

    for (int b = 0; b < count; ++b) {
        car& c = cars[b];
        scores.push_back(c.score);
        if (!neat.isAlive(b)) {
            // A dead genome's car stands; its turn rate is left to the physics.
            c.speed = 0.0f;
            continue;
        }

        const ofVec3f velocity = c.direction.getNormalized() * c.speed;
        float distances[6];
        for (int k = 0; k < 6; ++k) {
            distances[k] = static_cast<size_t>(k) < c.sensorHits.size() ? c.position.distance(c.sensorHits[k])
                                                                          : missingHitDistance;
        }
        // Built straight into the by-value parameter: one list per call, no copy.
        const std::vector<float> outputs = neat.feedForward(
            {velocity.x, velocity.y, velocity.z, distances[0], distances[1], distances[2], distances[3],
             distances[4], distances[5]},
            b);

        // Every genome has two outputs; a network without them pushes nothing.
        if (outputs.size() >= 2) {
            c.rotation = c.rotation + rotationSpeed * outputs[0];
            c.speed = c.speed + speedIncrement * outputs[1];
        }
        applyCarDynamics(b);
    }

    neat.setFitness(std::move(scores));
    neat.eliminateWeak();
}
