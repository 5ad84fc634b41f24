#pragma once

#include <cstddef>
#include <vector>

// The next draw of the process-wide generator, an integer from 0 to 32767.
// Every random number of the engine comes from here; the engine never seeds.
int nextDraw();

// Test seam: while an object of this class lives, nextDraw() returns its
// script (cycling when it runs out) instead of drawing from std::rand, and
// counts the draws taken. Destroying it restores the previous source, so
// scripts may nest.
class scriptedDraws {
public:
    explicit scriptedDraws(std::vector<int> draws);
    ~scriptedDraws();
    scriptedDraws(const scriptedDraws&) = delete;
    scriptedDraws& operator=(const scriptedDraws&) = delete;

    // Number of draws taken since this script was installed.
    std::size_t taken() const { return count; }

private:
    friend int nextDraw();

    std::vector<int> script;   // the draws to hand out, in order
    std::size_t count = 0;     // draws taken so far; the next one is script[count % size]
    scriptedDraws* previous;   // the source active before this one, restored on destruction
};
