/*
 * Two-component float vector with implicit conversions to and from glm::vec2, so it can be passed
 * where either type is expected. Arithmetic is per component. Two cases are guarded and return the
 * vector itself instead of infinities or NaN: division by zero, and normalising a zero vector.
 */
#pragma once

#include <cmath>

#include <glm/vec2.hpp>

// Two-component single-precision vector. Every operation is plain float
// arithmetic, one rounding per operation.
class ofVec2f {
public:
    float x;  // first component
    float y;  // second component

    ofVec2f() : x(0.0f), y(0.0f) {}
    ofVec2f(float x_, float y_) : x(x_), y(y_) {}
    ofVec2f(const glm::vec2& v) : x(v.x), y(v.y) {}  // NOLINT: implicit on purpose
    operator glm::vec2() const { return {x, y}; }

    ofVec2f operator+(const ofVec2f& v) const { return {x + v.x, y + v.y}; }
    ofVec2f operator-(const ofVec2f& v) const { return {x - v.x, y - v.y}; }
    ofVec2f operator-() const { return {-x, -y}; }
    ofVec2f operator*(float f) const { return {x * f, y * f}; }
    // Division by 0 leaves the vector unchanged.
    ofVec2f operator/(float f) const { return f == 0.0f ? *this : ofVec2f(x / f, y / f); }
    ofVec2f& operator+=(const ofVec2f& v) { x += v.x; y += v.y; return *this; }
    ofVec2f& operator-=(const ofVec2f& v) { x -= v.x; y -= v.y; return *this; }
    ofVec2f& operator*=(float f) { x *= f; y *= f; return *this; }
    // Goes through operator/, so dividing by 0 in place also leaves the vector unchanged.
    ofVec2f& operator/=(float f) { *this = *this / f; return *this; }
    bool operator==(const ofVec2f& v) const { return x == v.x && y == v.y; }
    bool operator!=(const ofVec2f& v) const { return !(*this == v); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Length of the difference: from (1, 1) to (4, 5) the difference is (-3, -4) and the distance
    // is 5.
    float distance(const ofVec2f& v) const { return (*this - v).length(); }
    float dot(const ofVec2f& v) const { return x * v.x + y * v.y; }
    // A zero vector stays zero.
    ofVec2f getNormalized() const {
        float len = length();
        return len > 0.0f ? ofVec2f(x / len, y / len) : *this;
    }
    // Assigns the normalised copy, so a zero vector is left as it was.
    ofVec2f& normalize() { *this = getNormalized(); return *this; }
};

inline ofVec2f operator*(float f, const ofVec2f& v) { return v * f; }
