#include <climits>

#include "ofApp.h"

// The frame step: modes, generation clock and the order of the stages.

void ofApp::update() {
    // Paused while a track is sketched: only the width is kept current.
    if (drawTrackToggle) {
        readTrackWidthWhileDrawing();
        return;
    }
    running = runToggle;
    // A press restarts, and a restart stops the run.
    applySetValuesPress();
    if (!running) {
        return;
    }

    // A negative life span keeps the counter at or below 0; stop at INT_MIN
    // rather than overflow.
    if (lifetimeLeft > INT_MIN) {
        lifetimeLeft -= 1;
    }
    if (lifetimeLeft <= 0) {
        for (int i = 0; i < neat.size(); i++) {
            neat.kill(i);
        }
    }

    if (neat.aliveCount() == 0) {
        lifetimeLeft = maxLifeSpan;
        neat.rebirth(neat.selectBest(5), 2.8f);
        cars.clear();
        for (int j = 0; j < neat.aliveCount(); j++) {
            cars.push_back(car());
            resetCar(j);
        }
        // The new cars first move in the next running frame.
        return;
    }

    senseAndCrashTest();
    driveCarsByNetwork();
    moveAndScoreCars();
}
