#include "sensorSegments.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The lines' tolerance for vertical and horizontal, as lineIntersection uses it.
constexpr float epsilon = 0.00001f;

// Four segments at a time; every float operation is the scalar one, lane by
// lane, so the results keep their bits.
typedef float floats __attribute__((vector_size(16)));
typedef std::int32_t masks __attribute__((vector_size(16)));
constexpr std::size_t lanes = 4;

// Columns are padded to whole blocks so the crossing loop has no odd tail.
constexpr std::size_t blockSize = 8;
static_assert(blockSize % lanes == 0, "blocks hold whole vectors");

template <typename vector, typename scalar>
vector splat(scalar v) {
    return vector{} + v;
}
floats splat(float v) { return splat<floats>(v); }
masks splat(std::int32_t v) { return splat<masks>(v); }

template <typename vector, typename scalar>
vector load(const scalar* from) {
    vector v;
    std::memcpy(&v, from, sizeof v);
    return v;
}

template <typename vector, typename scalar>
void store(scalar* to, vector v) {
    std::memcpy(to, &v, sizeof v);
}

static_assert(sizeof(ofVec3f) == 3 * sizeof(float), "border points are compared as raw floats");

bool sameBits(const std::vector<ofVec3f>& a, const std::vector<ofVec3f>& b) {
    if (a.size() != b.size()) return false;
    return a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(ofVec3f)) == 0;
}

std::size_t segmentsOf(const std::vector<ofVec3f>& border) {
    return border.size() < 2 ? 0 : border.size() - 1;
}

}  // namespace

void sensorSegments::prepare(const std::vector<ofVec3f>& left, const std::vector<ofVec3f>& right) {
    if (sameBits(left, builtLeft) && sameBits(right, builtRight)) return;
    builtLeft = left;
    builtRight = right;
    rebuild();
}

void sensorSegments::rebuild() {
    segmentCount = segmentsOf(builtLeft) + segmentsOf(builtRight);
    const std::size_t columns = (segmentCount + blockSize - 1) / blockSize * blockSize;
    const float nan = std::numeric_limits<float>::quiet_NaN();

    // Padding: a box of not-a-number holds no point.
    for (std::vector<float>* column : {&x1, &y1, &slope, &intercept}) column->assign(columns, 0.0f);
    for (std::vector<float>* column : {&minX, &maxX, &minY, &maxY}) column->assign(columns, nan);
    vertical.assign(columns, 0);
    horizontal.assign(columns, 0);
    crossingX.assign(columns, 0.0f);
    crossingY.assign(columns, 0.0f);
    crossingIn.assign(columns, 0);

    std::size_t s = 0;
    for (const std::vector<ofVec3f>* border : {&builtLeft, &builtRight}) {
        for (std::size_t l = 0; l < segmentsOf(*border); ++l, ++s) {
            const ofVec3f& a = (*border)[l];
            const ofVec3f& b = (*border)[l + 1];
            x1[s] = a.x;
            y1[s] = a.y;
            vertical[s] = std::fabs(a.x - b.x) < epsilon ? -1 : 0;
            horizontal[s] = std::fabs(a.y - b.y) < epsilon ? -1 : 0;
            // Meaningless for an axis-aligned segment, and then never used.
            slope[s] = (a.y - b.y) / (a.x - b.x);
            intercept[s] = a.y - slope[s] * a.x;
            if (!std::isnan(a.x) && !std::isnan(b.x)) {
                minX[s] = std::fmin(a.x, b.x);
                maxX[s] = std::fmax(a.x, b.x);
            }
            if (!std::isnan(a.y) && !std::isnan(b.y)) {
                minY[s] = std::fmin(a.y, b.y);
                maxY[s] = std::fmax(a.y, b.y);
            }
        }
    }
}

void sensorSegments::crossLine(ofVec2f p3, ofVec2f p4) {
    const bool bVertical = std::fabs(p3.x - p4.x) < epsilon;
    const bool bHorizontal = std::fabs(p3.y - p4.y) < epsilon;
    // Only the cases that need them pick these; for an axis-aligned line
    // they hold infinities or not-a-number, which no case then picks.
    const float mBScalar = (p3.y - p4.y) / (p3.x - p4.x);
    const float bBScalar = p3.y - mBScalar * p3.x;

    const floats x3 = splat(p3.x);
    const floats y3 = splat(p3.y);
    const floats mB = splat(mBScalar);
    const floats bB = splat(bBScalar);
    const floats far = splat(1e11f);
    const floats zero = splat(0.0f);
    const masks bV = splat(bVertical ? -1 : 0);
    const masks bH = splat(bHorizontal ? -1 : 0);

    // Every case is evaluated and the first that holds is selected lane by
    // lane; the selected value is computed exactly as its case computes it.
    for (std::size_t s = 0; s < crossingX.size(); s += lanes) {
        const floats x1s = load<floats>(&x1[s]);
        const floats y1s = load<floats>(&y1[s]);
        const floats mA = load<floats>(&slope[s]);
        const floats bA = load<floats>(&intercept[s]);
        const masks aV = load<masks>(&vertical[s]);
        const masks aH = load<masks>(&horizontal[s]);

        const masks parallel = (aV & bV) | (aH & bH);
        const floats y7 = (mB * bA - mA * bB) / (mB - mA);
        const floats xNumerator = aH ? y1s - bB : (bH ? y3 - bA : y7 - bA);
        const floats xDenominator = aH ? mB : mA;
        const floats xQuotient = xNumerator / xDenominator;
        const floats x = parallel ? far : (aV ? x1s : (bV ? x3 : xQuotient));
        const floats y = parallel ? far
                         : aV     ? mB * x1s + bB
                         : aH     ? y1s
                         : bV     ? mA * x3 + bA
                         : bH     ? y3
                                  : y7;
        // x - x is 0 exactly when x is finite.
        const masks finite = (x - x == zero) & (y - y == zero);
        const masks inX = (x >= load<floats>(&minX[s])) & (x <= load<floats>(&maxX[s]));
        const masks inY = (y >= load<floats>(&minY[s])) & (y <= load<floats>(&maxY[s]));
        store(&crossingX[s], x);
        store(&crossingY[s], y);
        store(&crossingIn[s], finite & inX & inY);
    }
}
