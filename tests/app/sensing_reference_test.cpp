/*
 * Generates scenes from one seeded engine and, for each, computes the expected sensing with
 * senseByTheSteps before letting the program sense the same car. Each of the six hit points must
 * match to the bit, with any two NaNs counted as equal, and the car must be alive exactly when the
 * reference does not crash. The first test varies the borders, car height, position, heading and
 * crash distance for a single car; the second places every car on the default track and runs the
 * whole sensing and crash stage. Expectations always come first because a crash sends the car back
 * to its start.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ofAppTestAccess.h"
#include "sensingReference.h"
#include "setUpApp.h"

// The program's sensing against the plain evaluation of the steps, on many
// random tracks, positions and headings, hit for hit and bit for bit.

namespace {

// memcpy copies the float's representation into an integer without a pointer cast, which keeps the
// bit comparison well defined.
std::uint32_t bitsOf(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// Equal bits, or both not a number (whatever their payload).
bool sameFloat(float a, float b) { return (std::isnan(a) && std::isnan(b)) || bitsOf(a) == bitsOf(b); }

bool samePoint(const ofVec3f& a, const ofVec3f& b) {
    return sameFloat(a.x, b.x) && sameFloat(a.y, b.y) && sameFloat(a.z, b.z);
}

// Nine significant digits are enough to tell any two distinct floats apart in a failure message.
std::string describe(const ofVec3f& v) {
    std::ostringstream out;
    out.precision(9);
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

class randomScenes {
public:
    explicit randomScenes(unsigned seed) : engine(seed) {}

    // A closed border of one of several kinds: free floats, a coarse integer
    // grid (axis-aligned, collinear and zero-length segments), and a
    // polygon around the origin with repeated points.
    std::vector<ofVec3f> border(float z) {
        // Zero to fourteen points, then a closing copy of the first point, so a border has 0 or 2
        // to 15 points; with one point, its only segment has length zero.
        const int points = pick(0, 14);
        std::vector<ofVec3f> result;
        const int kind = pick(0, 2);
        for (int i = 0; i < points; i++) {
            ofVec3f p;
            if (kind == 0) {
                p = ofVec3f(uniform(-200, 200), uniform(-200, 200), z);
            } else if (kind == 1) {
                // Coordinates are multiples of 5 from -20 to 20, so segments often share lines and
                // ends.
                p = ofVec3f(static_cast<float>(pick(-4, 4)) * 5.0f, static_cast<float>(pick(-4, 4)) * 5.0f, z);
            } else {
                // Points are evenly spaced in angle with random radii, forming a loop around the
                // origin.
                const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
                const float radius = uniform(20, 150);
                p = ofVec3f(radius * std::cos(angle), radius * std::sin(angle), z);
            }
            // About one point in eight repeats the point before it.
            if (!result.empty() && pick(0, 7) == 0) p = result.back();  // a segment of length 0
            result.push_back(p);
        }
        if (!result.empty()) result.push_back(result.front());
        return result;
    }

    // A heading: mostly any unit vector, sometimes exactly along an axis or
    // a diagonal, or zero.
    ofVec3f heading() {
        // Ten equal choices: five fixed headings, including the zero vector, and a random unit
        // vector in the plane half of the time.
        switch (pick(0, 9)) {
            case 0: return ofVec3f(1, 0, 0);
            case 1: return ofVec3f(0, -1, 0);
            case 2: return ofVec3f(-1, 0, 0);
            case 3: return ofVec3f(0.70710677f, 0.70710677f, 0);
            case 4: return ofVec3f(0, 0, 0);
            default: {
                const float angle = uniform(-3.2f, 3.2f);
                return ofVec3f(std::cos(angle), std::sin(angle), 0).getNormalized();
            }
        }
    }

    // A position: anywhere, on a border point, or on (or just off) a segment.
    ofVec3f position(const std::vector<ofVec3f>& left, const std::vector<ofVec3f>& right, float z) {
        const std::vector<ofVec3f>& border = pick(0, 1) == 0 ? left : right;
        // A border with fewer than two points has no segment, so only the free position is drawn.
        const int kind = border.size() < 2 ? 0 : pick(0, 3);
        if (kind == 0) return ofVec3f(uniform(-220, 220), uniform(-220, 220), z);
        // l stops at size - 2 so that l + 1 is a valid index.
        const size_t l = static_cast<size_t>(pick(0, static_cast<int>(border.size()) - 2));
        // The border point takes the car's height, so only its place in the plane comes from the
        // border.
        const ofVec3f a(border[l].x, border[l].y, z);
        const ofVec3f b(border[l + 1].x, border[l + 1].y, z);
        if (kind == 1) return a;
        const ofVec3f onSegment = a + (b - a) * uniform(0, 1);
        if (kind == 2) return onSegment;
        // Up to 0.01 off the segment in each plane coordinate.
        return onSegment + ofVec3f(uniform(-0.01f, 0.01f), uniform(-0.01f, 0.01f), 0);
    }

    float crashDistance() {
        // Mixes the default 10.1 with zero and with values below and far above it.
        const float choices[] = {10.1f, 0.0f, 5.0f, 12.0f, 1e9f};
        return choices[pick(0, 4)];
    }

    // The integer draw includes both ends; the real draw runs from low up to, but not including,
    // high.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); }
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(engine); }

private:
    std::mt19937 engine;  // fixed seed: the same scenes every run
};

void expectSensedLikeTheSteps(ofApp& app, int index, const referenceSensing& steps, const std::string& scene) {
    const car& c = app.cars[static_cast<size_t>(index)];
    // ASSERT ends only this helper, so a bad scene reports its first mismatching ray and the
    // caller moves on.
    ASSERT_EQ(c.sensorHits.size(), 6u) << scene;
    for (int k = 0; k < 6; k++) {
        ASSERT_TRUE(samePoint(c.sensorHits[static_cast<size_t>(k)], steps.hits[static_cast<size_t>(k)]))
            << scene << " ray " << k << ": " << describe(c.sensorHits[static_cast<size_t>(k)]) << " instead of "
            << describe(steps.hits[static_cast<size_t>(k)]);
    }
    // Alive exactly when the reference finds no crash.
    ASSERT_EQ(app.neat.isAlive(index), !steps.crashes) << scene;
}

}  // namespace

TEST(sensingReferenceTest, randomTracksPositionsAndHeadingsMatchTheStepsBitForBit) {
    auto app = makeSetUpApp();
    // 300 tracks of 40 trials each give 12000 scenes.
    randomScenes random(20240611u);
    int crashes = 0;
    int withoutCandidate = 0;
    for (int track = 0; track < 300; track++) {
        // The left border lies at height 10 or 0, so borders at different heights are covered.
        const float leftZ = random.pick(0, 1) == 0 ? 10.0f : 0.0f;
        app->leftBorder = random.border(leftZ);
        app->rightBorder = random.border(10.0f);
        for (int trial = 0; trial < 40; trial++) {
            car& c = app->cars[0];
            // Car height 0, 5 or 10.
            const float z = static_cast<float>(random.pick(0, 2)) * 5.0f;
            c.position = random.position(app->leftBorder, app->rightBorder, z);
            c.direction = random.heading();
            app->crashDistance = random.crashDistance();
            // Revives genome 0 so that every trial is sensed, even after a crash in the trial
            // before.
            app->neat.population[0].dead = false;

            // The reference must read the car before senseCar, because a crash moves the car back
            // to its start.
            const referenceSensing steps = senseByTheSteps(*app, c);
            ofAppTestAccess::senseCar(*app, 0);

            std::ostringstream scene;
            scene << "track " << track << " trial " << trial;
            expectSensedLikeTheSteps(*app, 0, steps, scene.str());
            if (steps.crashes) crashes++;
            // Counts rays for which the reference found no candidate at all.
            for (int count : steps.candidateCounts) withoutCandidate += count == 0;
        }
    }
    // The scenes reach both outcomes and the ray without any crossing.
    EXPECT_GT(crashes, 100);
    EXPECT_GT(withoutCandidate, 100);
}

TEST(sensingReferenceTest, wholeStageOnTheDefaultTrackMatchesTheStepsCarByCar) {
    auto app = makeSetUpApp();
    randomScenes random(7u);
    for (int frame = 0; frame < 20; frame++) {
        std::vector<referenceSensing> expected;
        // Each car gets its own random place, and its expectation is taken before any car is
        // sensed.
        for (car& c : app->cars) {
            c.position = random.position(app->leftBorder, app->rightBorder, 10.0f);
            c.direction = random.heading();
            expected.push_back(senseByTheSteps(*app, c));
        }
        // All genomes are revived so that every car is sensed this frame, including those that
        // crashed in the previous one.
        for (int i = 0; i < static_cast<int>(app->neat.population.size()); i++) {
            app->neat.population[static_cast<size_t>(i)].dead = false;
        }
        ofAppTestAccess::senseAndCrashTest(*app);
        for (int i = 0; i < static_cast<int>(app->cars.size()); i++) {
            expectSensedLikeTheSteps(*app, i, expected[static_cast<size_t>(i)],
                                     "frame " + std::to_string(frame) + " car " + std::to_string(i));
        }
    }
}
