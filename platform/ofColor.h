#pragma once

#include <cstdint>

// 8-bit RGBA colour. Components given as floats are truncated to bytes;
// values outside 0..255 are clamped first (a plain cast would be undefined).
class ofColor {
public:
    std::uint8_t r = 255;  // red
    std::uint8_t g = 255;  // green
    std::uint8_t b = 255;  // blue
    std::uint8_t a = 255;  // alpha, 255 opaque

    constexpr ofColor() = default;
    constexpr ofColor(float red, float green, float blue, float alpha = 255.0f)
        : r(toByte(red)), g(toByte(green)), b(toByte(blue)), a(toByte(alpha)) {}

    constexpr bool operator==(const ofColor& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    constexpr bool operator!=(const ofColor& o) const { return !(*this == o); }

    static constexpr std::uint8_t toByte(float v) {
        return v >= 255.0f ? 255 : (v > 0.0f ? static_cast<std::uint8_t>(v) : 0);
    }

    static const ofColor white;
    static const ofColor black;
    static const ofColor red;
    static const ofColor green;
    static const ofColor blue;
    static const ofColor azure;  // 255 * 0.941176 truncated gives red 239
};

inline constexpr ofColor ofColor::white{255, 255, 255, 255};
inline constexpr ofColor ofColor::black{0, 0, 0, 255};
inline constexpr ofColor ofColor::red{255, 0, 0, 255};
inline constexpr ofColor ofColor::green{0, 255, 0, 255};
inline constexpr ofColor ofColor::blue{0, 0, 255, 255};
inline constexpr ofColor ofColor::azure{239, 255, 255, 255};
