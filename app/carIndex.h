#pragma once

#include <iostream>
#include <vector>

#include "car.h"

// True when index names a car; otherwise reports the refused call on standard
// error, so a bad index from a caller never reaches the list.
inline bool isCarIndex(const std::vector<car>& cars, int index, const char* operation) {
    if (index >= 0 && static_cast<size_t>(index) < cars.size()) {
        return true;
    }
    std::cerr << operation << ": no car " << index << " (" << cars.size() << " cars); ignored\n";
    return false;
}
