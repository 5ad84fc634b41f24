#pragma once

#include <vector>

#include "ofBaseApp.h"
#include "ofVec3f.h"

// One simulated car: a plain record. Its behaviour lives in ofApp.
class car : public ofBaseApp {
public:
    ofVec3f position;                      // current position, world units
    ofVec3f previousPosition;              // position before the last move
    ofVec3f direction;                     // heading, a unit vector after resetCar
    std::vector<ofVec3f> directionHistory; // the last driftStrength headings, oldest first
    ofVec3f startPosition;                 // start point chosen by the last resetCar
    float score = 0.0f;                    // running score; 100 after resetCar
    float speed = 0.0f;                    // signed speed, world units per frame
    float rotation = 0.0f;                 // turn rate, degrees per frame, positive counter-clockwise
    std::vector<ofVec3f> sensorHits;       // nearest border hit of each of the six rays
};
