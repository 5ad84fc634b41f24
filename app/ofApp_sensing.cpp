#include <cmath>

#include "carIndex.h"
#include "ofApp.h"

// Sensor rays, segment crossings and the crash test.

namespace {

constexpr float epsilon = 0.00001f;  // below this a line counts as vertical or horizontal

// Where a ray whose line meets no segment points at: far along the ray in
// the plane, so the network sees a large finite distance.
constexpr float noHitDistance = 1e6f;

// v lies between a and b, bounds included; a coordinate that is not a number
// or infinite never does.
bool within(float v, float a, float b) {
    return std::isfinite(v) && ((a <= v && v <= b) || (b <= v && v <= a));
}

// The angle test of the nearest-candidate search: whether the candidate,
// seen from the car, lies less than 90 degrees off the ray. rayUnit is
// ray.getNormalized(); cosine the dot product that ofVec3f::angle takes the
// arc cosine of. Away from 0 the arc cosine cannot land on the far side of
// 90 degrees, so it is only evaluated close to a right angle.
bool isAhead(const ofVec3f& ray, const ofVec3f& rayUnit, const ofVec3f& toCandidate) {
    const float cosine = rayUnit.dot(toCandidate.getNormalized());
    if (cosine > 1e-3f) return cosine <= 1.0f;  // above 1 the arc cosine is not a number
    if (cosine < -1e-3f || std::isnan(cosine)) return false;
    return ray.angle(toCandidate) < 90.0f;
}

}  // namespace

ofVec2f ofApp::lineIntersection(ofVec2f p1, ofVec2f p2, ofVec2f p3, ofVec2f p4) {
    const bool aVertical = std::fabs(p1.x - p2.x) < epsilon;
    const bool aHorizontal = std::fabs(p1.y - p2.y) < epsilon;
    const bool bVertical = std::fabs(p3.x - p4.x) < epsilon;
    const bool bHorizontal = std::fabs(p3.y - p4.y) < epsilon;
    const auto slopeA = [&] { return (p1.y - p2.y) / (p1.x - p2.x); };
    const auto slopeB = [&] { return (p3.y - p4.y) / (p3.x - p4.x); };

    // Two parallel axis-aligned lines: a point outside every segment's box.
    if ((aVertical && bVertical) || (aHorizontal && bHorizontal)) return {1e11f, 1e11f};
    if (aVertical) {
        const float mB = slopeB();
        const float bB = p3.y - mB * p3.x;
        return {p1.x, mB * p1.x + bB};
    }
    if (aHorizontal && bVertical) return {p3.x, p1.y};
    if (aHorizontal) {
        const float mB = slopeB();
        const float bB = p3.y - mB * p3.x;
        return {(p1.y - bB) / mB, p1.y};
    }
    const float mA = slopeA();
    const float bA = p1.y - mA * p1.x;
    if (bVertical) return {p3.x, mA * p3.x + bA};
    if (bHorizontal) return {(p3.y - bA) / mA, p3.y};
    const float mB = slopeB();
    const float bB = p3.y - mB * p3.x;
    // Parallel oblique lines divide by 0 here; the box test rejects the result.
    const float y = (mB * bA - mA * bB) / (mB - mA);
    const float x = (y - bA) / mA;
    return {x, y};
}

bool ofApp::isInSegmentBox(ofVec2f a, ofVec2f b, ofVec2f p) {
    return within(p.x, a.x, b.x) && within(p.y, a.y, b.y);
}

void ofApp::senseAndCrashTest() {
    sensingSegments.prepare(leftBorder, rightBorder);
    for (int i = 0; i < static_cast<int>(cars.size()); i++) {
        if (neat.isAlive(i)) senseCarOnPreparedTrack(i);
    }
}

void ofApp::senseCar(int index) {
    if (!isCarIndex(cars, index, "senseCar")) return;
    sensingSegments.prepare(leftBorder, rightBorder);
    senseCarOnPreparedTrack(index);
}

void ofApp::senseCarOnPreparedTrack(int index) {
    car& c = cars[static_cast<std::size_t>(index)];
    const ofVec3f position = c.position;
    const float dx = c.direction.x;
    const float dy = c.direction.y;
    const ofVec3f ray2(dy, -dx, 0.0f);
    const ofVec3f rays[6] = {
        ofVec3f(dx, dy, 0.0f), ofVec3f(-dx, -dy, 0.0f), ray2, ofVec3f(-dy, dx, 0.0f),
        (ofVec3f(dx, dy, 0.0f) + ray2) / 2.0f, (ofVec3f(dx, dy, 0.0f) - ray2) / 2.0f,
    };

    ofVec3f hits[6];
    bool found[6];  // the ray's line met a segment
    const std::size_t segments = sensingSegments.size();
    const float* const crossingX = sensingSegments.crossingX.data();
    const float* const crossingY = sensingSegments.crossingY.data();
    const std::int32_t* const crossingIn = sensingSegments.crossingIn.data();

    for (int k = 0; k < 6; k++) {
        const ofVec3f& ray = rays[k];
        const ofVec3f through = position + ray;
        sensingSegments.crossLine(ofVec2f(position.x, position.y), ofVec2f(through.x, through.y));

        // The nearest candidate ahead; failing that, the first one.
        const ofVec3f rayUnit = ray.getNormalized();
        float best = 1e6f;
        std::size_t chosen = segments;
        std::size_t first = segments;
        for (std::size_t s = 0; s < segments; s++) {
            if (!crossingIn[s]) continue;
            if (first == segments) first = s;
            const ofVec3f candidate(crossingX[s], crossingY[s], 0.0f);
            if (!isAhead(ray, rayUnit, candidate - position)) continue;
            const float distance = position.distance(candidate);
            if (distance < best) {
                best = distance;
                chosen = s;
            }
        }
        if (chosen == segments) chosen = first;

        found[k] = chosen != segments;
        if (found[k]) {
            hits[k] = ofVec3f(crossingX[chosen], crossingY[chosen], 0.0f);
        } else {
            // A zero ray (a car without heading) still points somewhere.
            ofVec2f away = ofVec2f(ray.x, ray.y).getNormalized();
            if (away.x == 0.0f && away.y == 0.0f) away = ofVec2f(1.0f, 0.0f);
            hits[k] = ofVec3f(position.x + away.x * noHitDistance, position.y + away.y * noHitDistance, 0.0f);
        }
    }

    c.sensorHits.assign(hits, hits + 6);

    // Only a real border hit can crash the car.
    for (int k = 0; k < 6; k++) {
        if (found[k] && position.distance(hits[k]) < crashDistance) {
            neat.kill(index);
            resetCar(index);
            return;
        }
    }
}
