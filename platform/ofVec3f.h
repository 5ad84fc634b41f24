#pragma once

#include <cmath>

#include <glm/vec3.hpp>

#include "ofVec2f.h"

// Three-component single-precision vector. Every operation is plain float
// arithmetic, one rounding per operation, evaluated left to right.
class ofVec3f {
public:
    float x;  // first component
    float y;  // second component
    float z;  // third component

    ofVec3f() : x(0.0f), y(0.0f), z(0.0f) {}
    ofVec3f(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    ofVec3f(const ofVec2f& v) : x(v.x), y(v.y), z(0.0f) {}      // NOLINT: implicit on purpose
    ofVec3f(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}     // NOLINT: implicit on purpose
    operator glm::vec3() const { return {x, y, z}; }

    ofVec3f operator+(const ofVec3f& v) const { return {x + v.x, y + v.y, z + v.z}; }
    ofVec3f operator-(const ofVec3f& v) const { return {x - v.x, y - v.y, z - v.z}; }
    ofVec3f operator-() const { return {-x, -y, -z}; }
    ofVec3f operator*(float f) const { return {x * f, y * f, z * f}; }
    // Division by 0 leaves the vector unchanged.
    ofVec3f operator/(float f) const { return f == 0.0f ? *this : ofVec3f(x / f, y / f, z / f); }
    ofVec3f& operator+=(const ofVec3f& v) { x += v.x; y += v.y; z += v.z; return *this; }
    ofVec3f& operator-=(const ofVec3f& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    ofVec3f& operator*=(float f) { x *= f; y *= f; z *= f; return *this; }
    ofVec3f& operator/=(float f) { *this = *this / f; return *this; }
    bool operator==(const ofVec3f& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const ofVec3f& v) const { return !(*this == v); }

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    float distance(const ofVec3f& v) const {
        float dx = x - v.x;
        float dy = y - v.y;
        float dz = z - v.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    float dot(const ofVec3f& v) const { return x * v.x + y * v.y + z * v.z; }

    // Each component divided by the length; a zero vector stays zero.
    ofVec3f getNormalized() const {
        float len = length();
        return len > 0.0f ? ofVec3f(x / len, y / len, z / len) : *this;
    }
    ofVec3f& normalize() { *this = getNormalized(); return *this; }

    // Angle to v in degrees: the arc cosine of the dot product of the two
    // normalised vectors. A zero vector gives 90 (its dot product is 0).
    float angle(const ofVec3f& v) const {
        float cosine = getNormalized().dot(v.getNormalized());
        return static_cast<float>(std::acos(cosine) * 57.29577951308232);
    }

    // Rotation by angleDegrees about axis (normalised here), right-handed.
    // The angle in radians is computed in double and rounded to float once.
    // The part along the axis is kept and the rest turned, so a component
    // along a coordinate axis stays exactly as it was: about (0, 0, 1), x
    // becomes x cos a - y sin a, y becomes x sin a + y cos a, z is unchanged.
    ofVec3f getRotated(float angleDegrees, const ofVec3f& axis) const {
        ofVec3f a = axis.getNormalized();
        float radians = static_cast<float>(static_cast<double>(angleDegrees) * 3.141592653589793 / 180.0);
        float sina = std::sin(radians);
        float cosa = std::cos(radians);
        float along = a.x * x + a.y * y + a.z * z;
        ofVec3f parallel(a.x * along, a.y * along, a.z * along);
        ofVec3f across(x - parallel.x, y - parallel.y, z - parallel.z);
        ofVec3f turned(a.y * z - a.z * y, a.z * x - a.x * z, a.x * y - a.y * x);
        return {across.x * cosa + turned.x * sina + parallel.x,
                across.y * cosa + turned.y * sina + parallel.y,
                across.z * cosa + turned.z * sina + parallel.z};
    }
    ofVec3f& rotate(float angleDegrees, const ofVec3f& axis) {
        *this = getRotated(angleDegrees, axis);
        return *this;
    }
};

inline ofVec3f operator*(float f, const ofVec3f& v) { return v * f; }
