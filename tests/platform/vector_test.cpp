/*
 * Exact equality is used where the vector code must follow the plain formula bit for bit, and NEAR
 * only where rounding is allowed. The tests cover division by zero and zero normalisation, which
 * leave the vector unchanged, and the angle in degrees, which is 90 when either vector is zero.
 * They also cover rotation about any axis, conversion to and from glm, and ofColor construction
 * with its clamping.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "ofColor.h"
#include "ofVec2f.h"
#include "ofVec3f.h"

// The start heading of the default track: (15, 40, 0) over its length.
TEST(Vec3, StartHeadingIsTheNormalisedDifference) {
    ofVec3f h(15.0f, 40.0f, 0.0f);
    // Trace: sqrt(225 + 1600), which is sqrt(1825) or about 42.72. So 15/42.72 is about 0.35112
    // and 40/42.72 is about 0.93633.
    float length = std::sqrt(15.0f * 15.0f + 40.0f * 40.0f);
    EXPECT_EQ(h.length(), length);
    ofVec3f d = h / h.length();
    EXPECT_EQ(d.x, 15.0f / length);
    EXPECT_EQ(d.y, 40.0f / length);
    EXPECT_EQ(d.z, 0.0f);
    EXPECT_NEAR(d.x, 0.35112f, 1e-5f);
    EXPECT_NEAR(d.y, 0.93633f, 1e-5f);
    EXPECT_EQ(h.getNormalized(), d);
}

TEST(Vec3, DivisionByZeroAndZeroNormalisationLeaveTheVector) {
    ofVec3f v(1.5f, -2.0f, 3.0f);
    // Dividing by zero gives back the vector itself, not infinities.
    EXPECT_EQ(v / 0.0f, v);
    ofVec3f w = v;
    w /= 0.0f;
    EXPECT_EQ(w, v);
    EXPECT_EQ(ofVec3f().getNormalized(), ofVec3f());
    EXPECT_EQ(ofVec2f(4.0f, 2.0f) / 0.0f, ofVec2f(4.0f, 2.0f));
    EXPECT_EQ(ofVec2f().getNormalized(), ofVec2f());
}

TEST(Vec3, DistanceIsThreeDimensional) {
    // The default track's car height: a hit 1.4 away in the plane, 10 below.
    ofVec3f car(0.0f, 0.0f, 10.0f);
    ofVec3f hit(1.4f, 0.0f, 0.0f);
    // sqrt(1.96 + 100) is about 10.098, under 10.1. With 1.5 it is sqrt(102.25), about 10.112,
    // over it.
    EXPECT_EQ(car.distance(hit), std::sqrt(1.4f * 1.4f + 10.0f * 10.0f));
    EXPECT_LT(car.distance(hit), 10.1f);
    EXPECT_GT(car.distance(ofVec3f(1.5f, 0.0f, 0.0f)), 10.1f);
}

struct AngleCase {
    ofVec3f a, b;   // the two vectors
    float degrees;  // expected angle
};

class Vec3Angle : public ::testing::TestWithParam<AngleCase> {};

TEST_P(Vec3Angle, IsArcCosineOfNormalisedDotInDegrees) {
    const AngleCase& c = GetParam();
    EXPECT_NEAR(c.a.angle(c.b), c.degrees, 1e-4f);
    // The angle must not depend on argument order.
    EXPECT_NEAR(c.b.angle(c.a), c.degrees, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Vec3Angle,
                         ::testing::Values(AngleCase{{1, 0, 0}, {0, 1, 0}, 90.0f},   // perpendicular
                                           AngleCase{{1, 0, 0}, {-3, 0, 0}, 180.0f}, // opposite
                                           AngleCase{{2, 2, 0}, {0, 5, 0}, 45.0f},
                                           AngleCase{{0, 0, 0}, {1, 2, 3}, 90.0f},   // zero vector
                                           AngleCase{{0, 0, 0}, {0, 0, 0}, 90.0f}));

TEST(Vec3, PerpendicularAngleIsExactlyNinety) {
    // The sensing compares with 90 strictly: a vector square to the ray, or a
    // zero vector, must not count as ahead.
    EXPECT_EQ(ofVec3f(1, 0, 0).angle(ofVec3f(0, 1, 0)), 90.0f);
    EXPECT_EQ(ofVec3f().angle(ofVec3f(0, 1, 0)), 90.0f);
    // The two vectors are square to each other, so the angle must not come out below 90 through
    // rounding.
    EXPECT_FALSE(ofVec3f(0, 0.5f, 0).angle(ofVec3f(-1, 0, 0)) < 90.0f);
}

TEST(Vec3, RotationAboutZFollowsThePlaneFormula) {
    const ofVec3f axis(0, 0, 1);
    ofVec3f v(0.35112f, 0.93633f, 10.0f);
    for (float degrees : {90.0f, -1.5f, 0.7f, 180.0f, 33.0f}) {
        // Radians are formed in double and then narrowed, and the exact match below relies on the
        // same conversion.
        float a = static_cast<float>(static_cast<double>(degrees) * 3.141592653589793 / 180.0);
        ofVec3f r = v.getRotated(degrees, axis);
        EXPECT_EQ(r.x, v.x * std::cos(a) - v.y * std::sin(a)) << degrees;
        EXPECT_EQ(r.y, v.x * std::sin(a) + v.y * std::cos(a)) << degrees;
        EXPECT_EQ(r.z, v.z) << degrees;  // a car never leaves its height
    }
    ofVec3f quarter = ofVec3f(1, 0, 0).getRotated(90.0f, axis);
    EXPECT_NEAR(quarter.x, 0.0f, 1e-7f);
    EXPECT_EQ(quarter.y, 1.0f);
    ofVec3f r = v;
    // An axis of length 5 gives the same result as the unit z axis.
    r.rotate(90.0f, ofVec3f(0, 0, 5));  // the axis is normalised
    EXPECT_EQ(r, v.getRotated(90.0f, axis));
}

TEST(Vec3, RotationAboutOtherAxesIsRightHanded) {
    ofVec3f r = ofVec3f(0, 1, 0).getRotated(90.0f, ofVec3f(1, 0, 0));
    EXPECT_NEAR(r.y, 0.0f, 1e-7f);
    EXPECT_NEAR(r.z, 1.0f, 1e-7f);
    // A turn of 120 degrees about (1,1,1) moves each component to the next axis: (1,2,3) becomes
    // (3,1,2).
    ofVec3f s = ofVec3f(1, 2, 3).getRotated(120.0f, ofVec3f(1, 1, 1));  // cycles the axes
    EXPECT_NEAR(s.x, 3.0f, 1e-5f);
    EXPECT_NEAR(s.y, 1.0f, 1e-5f);
    EXPECT_NEAR(s.z, 2.0f, 1e-5f);
}

TEST(Vec3, ConvertsToAndFromGlm) {
    glm::vec3 g = ofVec3f(1.0f, -2.0f, 3.5f);
    EXPECT_EQ(g, glm::vec3(1.0f, -2.0f, 3.5f));
    EXPECT_EQ(ofVec3f(g), ofVec3f(1.0f, -2.0f, 3.5f));
}

TEST(Color, NamedColoursAndClamping) {
    EXPECT_EQ(ofColor::azure, ofColor(239, 255, 255, 255));
    // 255 * 0.941176 is about 239.9999, which truncates to 239, matching azure's red.
    EXPECT_EQ(ofColor(255 * 0.941176f, 255, 255).r, 239);
    EXPECT_EQ(ofColor::red, ofColor(255, 0, 0));
    EXPECT_EQ(ofColor::green, ofColor(0, 255, 0));
    EXPECT_EQ(ofColor::blue, ofColor(0, 0, 255));
    EXPECT_EQ(ofColor::white, ofColor(255, 255, 255));
    // 300 clamps to 255, -5 and NaN become 0, and 254.9 truncates to 254.
    EXPECT_EQ(ofColor(300.0f, -5.0f, NAN, 254.9f), ofColor(255, 0, 0, 254));
}
