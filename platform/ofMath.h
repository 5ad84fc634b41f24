#pragma once

#include <climits>

// Truncation toward zero of a float that may not fit an int: values beyond
// the int range saturate and NaN gives 0, where a plain cast is undefined.
inline int ofTruncateToInt(float value) {
    if (!(value == value)) return 0;
    if (value >= 2147483648.0f) return INT_MAX;
    if (value <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}
