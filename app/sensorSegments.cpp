#include "sensorSegments.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace {

// Below this a line's extent in x (or y) makes it vertical (or horizontal).
constexpr float epsilon = 0.00001f;

// Four segments at a time; every float operation is the scalar one, lane by
// lane, so the results keep their bits.
typedef float floats __attribute__((vector_size(16)));
typedef std::int32_t masks __attribute__((vector_size(16)));
constexpr std::size_t lanes = 4;

floats splat(float v) { return floats{} + v; }

floats load(const float* from) {
    floats v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

void store(float* to, floats v) { std::memcpy(to, &v, sizeof v); }

// One bit per lane, lane 0 lowest, set where the mask is set.
std::uint64_t laneBits(masks in) {
#if defined(__SSE__)
    return static_cast<std::uint64_t>(_mm_movemask_ps(reinterpret_cast<__m128>(in)));
#else
    const masks weights = {1, 2, 4, 8};
    const masks weighted = in & weights;
    return static_cast<std::uint64_t>(weighted[0] | weighted[1] | weighted[2] | weighted[3]);
#endif
}

static_assert(sizeof(ofVec3f) == 3 * sizeof(float), "border points are compared as raw floats");

bool sameBits(const std::vector<ofVec3f>& a, const std::vector<ofVec3f>& b) {
    if (a.size() != b.size()) return false;
    return a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(ofVec3f)) == 0;
}

// v lies between a and b, bounds included; a coordinate that is not a number
// or infinite never does.
bool within(float v, float a, float b) {
    return std::isfinite(v) && ((a <= v && v <= b) || (b <= v && v <= a));
}

}  // namespace

ofVec2f lineCrossing(ofVec2f p1, ofVec2f p2, ofVec2f p3, ofVec2f p4) {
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

bool inSegmentBox(ofVec2f a, ofVec2f b, ofVec2f p) { return within(p.x, a.x, b.x) && within(p.y, a.y, b.y); }

void sensorSegments::prepare(const std::vector<ofVec3f>& left, const std::vector<ofVec3f>& right) {
    if (sameBits(left, builtLeft) && sameBits(right, builtRight)) return;
    builtLeft = left;
    builtRight = right;
    rebuild();
}

void sensorSegments::rebuild() {
    starts.clear();
    ends.clear();
    verticalSegments.clear();
    horizontalSegments.clear();
    for (const std::vector<ofVec3f>* border : {&builtLeft, &builtRight}) {
        for (std::size_t l = 0; l + 1 < border->size(); ++l) {
            starts.push_back(ofVec2f((*border)[l].x, (*border)[l].y));
            ends.push_back(ofVec2f((*border)[l + 1].x, (*border)[l + 1].y));
        }
    }

    columns = (size() + lanes - 1) / lanes * lanes;
    words = (columns + 63) / 64;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    slope.assign(columns, 0.0f);
    intercept.assign(columns, 0.0f);
    for (std::vector<float>* bound : {&minX, &maxX, &minY, &maxY}) bound->assign(columns, nan);
    xs.assign(lineCount * columns, 0.0f);
    ys.assign(lineCount * columns, 0.0f);
    bits.assign(lineCount * words, 0);

    const auto narrowed = [](float low, float high, float& lowOut, float& highOut) {
        if (std::isnan(low) || std::isnan(high)) return;
        lowOut = std::fmax(std::fmin(low, high), -FLT_MAX);
        highOut = std::fmin(std::fmax(low, high), FLT_MAX);
    };
    for (std::size_t s = 0; s < size(); ++s) {
        const ofVec2f a = starts[s];
        const ofVec2f b = ends[s];
        if (std::fabs(a.x - b.x) < epsilon) {
            verticalSegments.push_back(s);
        } else if (std::fabs(a.y - b.y) < epsilon) {
            horizontalSegments.push_back(s);
        }
        slope[s] = (a.y - b.y) / (a.x - b.x);
        intercept[s] = a.y - slope[s] * a.x;
        narrowed(a.x, b.x, minX[s], maxX[s]);
        narrowed(a.y, b.y, minY[s], maxY[s]);
    }
}

inline void sensorSegments::keep(std::size_t k, std::size_t s, float x, float y) {
    xs[k * columns + s] = x;
    ys[k * columns + s] = y;
    const bool in = x >= minX[s] && x <= maxX[s] && y >= minY[s] && y <= maxY[s];
    const std::uint64_t bit = std::uint64_t{1} << (s & 63);
    std::uint64_t& word = bits[k * words + (s >> 6)];
    word = (word & ~bit) | (in ? bit : 0);
}

void sensorSegments::crossLines(ofVec2f p3, const ofVec2f (&p4)[lineCount]) {
    // Every line as if it were oblique, crossed with every segment as if it
    // were oblique too (the last case of lineCrossing), four segments at a
    // time and all lines together; what is not oblique is redone below.
    floats mBs[lineCount];
    floats bBs[lineCount];
    float mB[lineCount];
    float bB[lineCount];
    for (std::size_t k = 0; k < lineCount; ++k) {
        mB[k] = (p3.y - p4[k].y) / (p3.x - p4[k].x);
        bB[k] = p3.y - mB[k] * p3.x;
        mBs[k] = splat(mB[k]);
        bBs[k] = splat(bB[k]);
    }
    // Locals, so that the stores below are not taken to change them.
    const std::size_t columnCount = columns;
    const std::size_t wordCount = words;
    const float* const mAColumn = slope.data();
    const float* const bAColumn = intercept.data();
    const float* const loXColumn = minX.data();
    const float* const hiXColumn = maxX.data();
    const float* const loYColumn = minY.data();
    const float* const hiYColumn = maxY.data();
    float* const outX = xs.data();
    float* const outY = ys.data();
    std::uint64_t* const outBits = bits.data();
    for (std::size_t w = 0; w < lineCount * wordCount; ++w) outBits[w] = 0;
    for (std::size_t s = 0; s < columnCount; s += lanes) {
        const floats mA = load(mAColumn + s);
        const floats bA = load(bAColumn + s);
        const floats loX = load(loXColumn + s);
        const floats hiX = load(hiXColumn + s);
        const floats loY = load(loYColumn + s);
        const floats hiY = load(hiYColumn + s);
        for (std::size_t k = 0; k < lineCount; ++k) {
            const floats y = (mBs[k] * bA - mA * bBs[k]) / (mBs[k] - mA);
            const floats x = (y - bA) / mA;
            // The narrowed bounds reject infinities, and every comparison
            // with not-a-number fails.
            const masks in = (x >= loX) & (x <= hiX) & (y >= loY) & (y <= hiY);
            store(outX + k * columnCount + s, x);
            store(outY + k * columnCount + s, y);
            outBits[k * wordCount + (s >> 6)] |= laneBits(in) << (s & 63);
        }
    }

    for (std::size_t k = 0; k < lineCount; ++k) {
        const bool bVertical = std::fabs(p3.x - p4[k].x) < epsilon;
        const bool bHorizontal = std::fabs(p3.y - p4[k].y) < epsilon;
        if (bVertical || bHorizontal) {
            // A line exactly along an axis (a heading along an axis): every
            // segment through the full case table.
            for (std::size_t s = 0; s < size(); ++s) {
                const ofVec2f p = lineCrossing(starts[s], ends[s], p3, p4[k]);
                keep(k, s, p.x, p.y);
            }
            continue;
        }
        // An oblique line: the first case for a vertical segment, the fourth
        // for a horizontal one.
        for (std::size_t s : verticalSegments) keep(k, s, starts[s].x, mB[k] * starts[s].x + bB[k]);
        for (std::size_t s : horizontalSegments) keep(k, s, (starts[s].y - bB[k]) / mB[k], starts[s].y);
    }
}
