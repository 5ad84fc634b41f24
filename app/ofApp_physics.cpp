#include <cmath>

#include "carIndex.h"
#include "ofApp.h"
#include "ofMath.h"

// Car physics, keyboard pushes and the motion and scoring stage.

void ofApp::applyCarDynamics(int index) {
    if (!isCarIndex(cars, index, "applyCarDynamics")) {
        return;
    }
    car& c = cars[index];

    // A car that did not move keeps no turn rate: turning scales with the move.
    const float k = (c.position - c.previousPosition).length() * distanceScale;
    c.rotation = c.rotation * k;

    if (c.rotation < 0.0f) {
        c.rotation += rotationDeterioration;
        if (c.rotation > 0.0f) {
            c.rotation = 0.0f;
        }
    } else if (c.rotation > 0.0f) {
        c.rotation -= rotationDeterioration;
        if (c.rotation < 0.0f) {
            c.rotation = 0.0f;
        }
    }

    if (c.rotation > rotationMaxSpeed) {
        c.rotation = rotationMaxSpeed;
    } else if (-c.rotation > rotationMaxSpeed) {
        c.rotation = -rotationMaxSpeed;
    }

    if (c.speed > 0.0f) {
        c.speed -= speedDeterioration;
        if (c.speed < 0.0f) {
            c.speed = 0.0f;
        }
    } else if (c.speed < 0.0f) {
        c.speed += speedDeterioration;
        if (c.speed > 0.0f) {
            c.speed = 0.0f;
        }
    }

    const float reverseBound = (-speedMax) / speedRatio;
    if (c.speed > speedMax) {
        c.speed = speedMax;
    } else if (c.speed < reverseBound) {
        c.speed = reverseBound;
    }
}

void ofApp::applyKeyboardControl(int index) {
    if (!isCarIndex(cars, index, "applyKeyboardControl")) {
        return;
    }
    car& c = cars[index];
    if (keyLeft) {
        c.rotation += rotationSpeed;
    }
    if (keyRight) {
        c.rotation -= rotationSpeed;
    }
    if (keyForward) {
        c.speed += speedIncrement;
    }
    if (keyBackward) {
        c.speed -= speedIncrement;
    }
    applyCarDynamics(index);
}

void ofApp::moveAndScoreCars() {
    const int count = static_cast<int>(cars.size());
    for (int m = 0; m < count; ++m) {
        moveAndScoreCar(m);
    }
}

void ofApp::moveAndScoreCar(int index) {
    applyKeyboardControl(index);
    car& c = cars[index];

    c.score -= 1.0f;
    c.score += std::roundf(distanceScale * c.speed);
    // The best score counts the speed term but not this frame's distance term.
    // Truncated with saturation: a huge speed bound typed into the panel
    // must not make the conversion undefined.
    if (c.score > static_cast<float>(maxScore)) {
        maxScore = ofTruncateToInt(c.score);
    }

    c.previousPosition = c.position;
    // The car moves along its oldest heading, which gives it drift. A history
    // left empty by a drift strength below 1 has none: then it moves along its
    // heading and the history stays empty.
    std::vector<ofVec3f>& history = c.directionHistory;
    const bool hasHistory = !history.empty();
    c.position += (hasHistory ? history[0] : c.direction) * c.speed;

    c.direction.rotate(c.rotation, ofVec3f(0.0f, 0.0f, 1.0f));
    if (hasHistory) {
        // Shift in place: no reallocation per car and frame.
        for (size_t i = 1; i < history.size(); ++i) {
            history[i - 1] = history[i];
        }
        history.back() = c.direction;
    }

    const int t = ofTruncateToInt((c.position - c.previousPosition).length() * distanceScale);
    c.score += static_cast<float>(t);
    if (static_cast<double>(t) <= 0.1) {
        c.score -= 10.0f;
    }
}
