#include "randomDraw.h"

#include <cstdlib>
#include <utility>

namespace {
// The active script, if any; a plain pointer, so nothing runs at start-up.
scriptedDraws* activeScript = nullptr;
}  // namespace

int nextDraw() {
    if (activeScript != nullptr) {
        scriptedDraws& s = *activeScript;
        const std::size_t i = s.count++;
        return s.script.empty() ? 0 : s.script[i % s.script.size()];
    }
    // std::rand itself where RAND_MAX is 32767; the top 15 bits elsewhere.
    return std::rand() / (RAND_MAX / 32768 + 1);
}

scriptedDraws::scriptedDraws(std::vector<int> draws) : script(std::move(draws)), previous(activeScript) {
    activeScript = this;
}

scriptedDraws::~scriptedDraws() { activeScript = previous; }
