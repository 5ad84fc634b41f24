#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ofVec2f.h"
#include "ofVec3f.h"

// The crossing point of the unbounded lines through p1, p2 and through
// p3, p4, case by case with the tolerance 0.00001 for vertical and
// horizontal lines (ofApp::lineIntersection).
ofVec2f lineCrossing(ofVec2f p1, ofVec2f p2, ofVec2f p3, ofVec2f p4);

// Whether p lies in the box spanned by a and b, bounds included; a
// coordinate that is not a number or infinite never does
// (ofApp::isInSegmentBox).
bool inSegmentBox(ofVec2f a, ofVec2f b, ofVec2f p);

// The segments of both track borders (leftBorder's, then rightBorder's),
// laid out column by column so that the six lines of a car's rays are
// crossed with all of them in one vectorised loop. Every crossing gives
// exactly the point and the box verdict of lineCrossing and inSegmentBox:
// the common case (both lines oblique) runs the same float operations in the
// same order, with what depends on the segment alone (slope, intercept, box)
// computed once per track; the rare axis-aligned segments and lines take the
// cases of lineCrossing that apply to them.
class sensorSegments {
public:
    static constexpr std::size_t lineCount = 6;  // lines crossed at once

    // Rebuilds the tables when the borders differ, bit for bit, from the
    // ones they were built from (set-up and track drawing replace them).
    void prepare(const std::vector<ofVec3f>& left, const std::vector<ofVec3f>& right);

    // Crosses line k, through p3 and p4[k], with every segment, for each k.
    void crossLines(ofVec2f p3, const ofVec2f (&p4)[lineCount]);

    std::size_t size() const { return starts.size(); }
    std::size_t bitWords() const { return words; }

    // Results of the last crossLines for line k, one entry per segment in order.
    const float* crossingX(std::size_t k) const { return xs.data() + k * columns; }
    const float* crossingY(std::size_t k) const { return ys.data() + k * columns; }
    // Bit s % 64 of word s / 64 is set when crossing s lies in its segment's box.
    const std::uint64_t* insideBits(std::size_t k) const { return bits.data() + k * words; }

private:
    std::vector<ofVec3f> builtLeft;   // the borders the tables were built from
    std::vector<ofVec3f> builtRight;

    std::vector<ofVec2f> starts;      // segment s runs from starts[s] to ends[s]
    std::vector<ofVec2f> ends;
    std::vector<std::size_t> verticalSegments;    // |x1 - x2| < epsilon (length 0 included)
    std::vector<std::size_t> horizontalSegments;  // |y1 - y2| < epsilon, not vertical
    std::size_t columns = 0;          // segments padded to whole vectors
    std::size_t words = 0;            // 64-bit words of one line's inside bits

    // Columns for the oblique case; padding has a box that holds no point.
    std::vector<float> slope;         // mA = (y1 - y2) / (x1 - x2)
    std::vector<float> intercept;     // bA = y1 - mA * x1
    // The box; an infinite bound is narrowed to the largest finite float so
    // that the comparisons alone reject infinite points, and a bound is not
    // a number where an end is not.
    std::vector<float> minX;
    std::vector<float> maxX;
    std::vector<float> minY;
    std::vector<float> maxY;

    std::vector<float> xs;              // crossing x, line after line, columns each
    std::vector<float> ys;              // crossing y, likewise
    std::vector<std::uint64_t> bits;    // inside bits, line after line, words each

    void rebuild();
    // Stores crossing s of line k and its box verdict.
    void keep(std::size_t k, std::size_t s, float x, float y);
};
