#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ofVec2f.h"
#include "ofVec3f.h"

// The segments of both track borders (leftBorder's, then rightBorder's),
// laid out column by column so that one ray's line is crossed with all of
// them in one vectorisable loop. Each crossing performs exactly the float
// operations of ofApp::lineIntersection followed by ofApp::isInSegmentBox,
// in the same order, so its point has the same bits; what depends on the
// segment alone (flags, slope, intercept, box) is computed once per track.
class sensorSegments {
public:
    // Crossing results of the last crossLine, one entry per segment in order
    // (padding entries beyond segmentCount are never inside).
    std::vector<float> crossingX;          // x of the line crossing
    std::vector<float> crossingY;          // y of the line crossing
    std::vector<std::int32_t> crossingIn;  // all bits set when the crossing lies in the segment's box

    // Rebuilds the tables when the borders differ, bit for bit, from the
    // ones they were built from (set-up and track drawing replace them).
    void prepare(const std::vector<ofVec3f>& left, const std::vector<ofVec3f>& right);

    // Crosses the line through p3 and p4 with every segment.
    void crossLine(ofVec2f p3, ofVec2f p4);

    std::size_t size() const { return segmentCount; }

private:
    std::vector<ofVec3f> builtLeft;   // the borders the tables were built from
    std::vector<ofVec3f> builtRight;
    std::size_t segmentCount = 0;     // real segments; the columns are padded beyond

    std::vector<float> x1;            // first end point
    std::vector<float> y1;
    std::vector<float> slope;         // mA = (y1 - y2) / (x1 - x2), whatever the flags
    std::vector<float> intercept;     // bA = y1 - mA * x1
    std::vector<std::int32_t> vertical;    // all bits set when |x1 - x2| < epsilon
    std::vector<std::int32_t> horizontal;  // all bits set when |y1 - y2| < epsilon
    std::vector<float> minX;          // the box; not a number where an end is not a number
    std::vector<float> maxX;
    std::vector<float> minY;
    std::vector<float> maxY;

    void rebuild();
};
