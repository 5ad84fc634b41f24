#include <iostream>

#include "carIndex.h"
#include "ofApp.h"

// Start placement of a car.

void ofApp::resetCar(int index) {
    if (!isCarIndex(cars, index, "resetCar")) {
        return;
    }
    if (leftBorder.size() < 2 || rightBorder.size() < 2) {
        std::cerr << "resetCar: the track has no start segment; car " << index << " left as it is\n";
        return;
    }
    car& c = cars[index];
    c.startPosition = (leftBorder[0] + rightBorder[0]) / 2.0f;
    c.position = c.startPosition;
    c.previousPosition = c.position;
    const ofVec3f h = (leftBorder[1] + rightBorder[1]) - (leftBorder[0] + rightBorder[0]);
    // A zero h stays zero: the vector division by 0 leaves it unchanged.
    c.direction = h / h.length();
    c.directionHistory.clear();
    for (int i = 0; i < driftStrength; ++i) {
        c.directionHistory.push_back(c.direction);
    }
    c.score = 100.0f;
}
