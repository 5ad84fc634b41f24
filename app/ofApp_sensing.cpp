#include <cmath>
#include <cstdint>

#include "carIndex.h"
#include "ofApp.h"

// Sensor rays, segment crossings and the crash test.

namespace {

// Where a ray whose line meets no segment points at: far along the ray in
// the plane, so the network sees a large finite distance.
constexpr float noHitDistance = 1e6f;

// The angle test of the nearest-candidate search: whether ray.angle(toCandidate)
// is below 90 degrees. That angle is the arc cosine of a cosine within about
// 1e-6 of along / (|ray| |toCandidate|), so where this ratio lies well
// inside (0.002, 0.9999) the candidate is ahead, and where it lies below
// -0.002 it is not. Only near a right angle, close to the ray itself (the
// arc cosine of a cosine rounded above 1 is not a number) and for lengths
// whose squares leave the normal range is the angle itself taken.
bool isAhead(const ofVec3f& ray, const ofVec3f& toCandidate, float squaredLength) {
    const float along = ray.x * toCandidate.x + ray.y * toCandidate.y;
    const float alongSquared = along * along;
    const float lengths = (ray.x * ray.x + ray.y * ray.y) * squaredLength;
    const bool decided = (lengths >= 1e-30f) & (lengths <= 1e30f) & (alongSquared > 4e-6f * lengths) &
                         ((along < 0.0f) | (alongSquared < 0.9998f * lengths));
    if (__builtin_expect(decided, 1)) return along > 0.0f;
    return ray.angle(toCandidate) < 90.0f;
}

}  // namespace

ofVec2f ofApp::lineIntersection(ofVec2f p1, ofVec2f p2, ofVec2f p3, ofVec2f p4) {
    return lineCrossing(p1, p2, p3, p4);
}

bool ofApp::isInSegmentBox(ofVec2f a, ofVec2f b, ofVec2f p) { return inSegmentBox(a, b, p); }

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

    ofVec2f through[6];
    for (int k = 0; k < 6; k++) {
        const ofVec3f q = position + rays[k];
        through[k] = ofVec2f(q.x, q.y);
    }
    sensingSegments.crossLines(ofVec2f(position.x, position.y), through);

    ofVec3f hits[6];
    bool found[6];          // the ray's line met a segment
    float hitDistances[6];  // position.distance(hit) where found
    const std::size_t words = sensingSegments.bitWords();
    for (int k = 0; k < 6; k++) {
        const ofVec3f& ray = rays[k];
        const float* const crossingX = sensingSegments.crossingX(static_cast<std::size_t>(k));
        const float* const crossingY = sensingSegments.crossingY(static_cast<std::size_t>(k));
        const std::uint64_t* const insideBits = sensingSegments.insideBits(static_cast<std::size_t>(k));

        // The candidates are the crossings inside their boxes, in segment
        // order. The nearest one ahead wins; failing that, the first one.
        std::size_t first = 0;
        found[k] = false;
        for (std::size_t w = 0; w < words && !found[k]; w++) {
            if (insideBits[w] != 0) {
                first = w * 64 + static_cast<std::size_t>(__builtin_ctzll(insideBits[w]));
                found[k] = true;
            }
        }
        float best = 1e6f;
        std::size_t chosen = first;
        float chosenDistance = 0.0f;  // set at the first candidate
        for (std::size_t w = 0; w < words; w++) {
            for (std::uint64_t word = insideBits[w]; word != 0; word &= word - 1) {
                const std::size_t s = w * 64 + static_cast<std::size_t>(__builtin_ctzll(word));
                const ofVec3f toCandidate = ofVec3f(crossingX[s], crossingY[s], 0.0f) - position;
                const float squaredLength =
                    toCandidate.x * toCandidate.x + toCandidate.y * toCandidate.y + toCandidate.z * toCandidate.z;
                // position.distance(candidate) squares the same differences, negated.
                const float distance = std::sqrt(squaredLength);
                const bool better = isAhead(ray, toCandidate, squaredLength) & (distance < best);
                best = better ? distance : best;
                chosen = better ? s : chosen;
                chosenDistance = (better | (s == first)) ? distance : chosenDistance;
            }
        }

        if (found[k]) {
            hits[k] = ofVec3f(crossingX[chosen], crossingY[chosen], 0.0f);
            hitDistances[k] = chosenDistance;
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
        if (found[k] && hitDistances[k] < crashDistance) {
            neat.kill(index);
            resetCar(index);
            return;
        }
    }
}
