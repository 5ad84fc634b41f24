#pragma once

#include <iostream>
#include <sstream>
#include <string>

// Redirects std::cout into a string for its lifetime and counts flushes, so a
// test can check both the exact text and that nothing flushed it.
class capturedCout {
public:
    capturedCout() : previous(std::cout.rdbuf(&buffer)) {}
    ~capturedCout() { std::cout.rdbuf(previous); }
    capturedCout(const capturedCout&) = delete;
    capturedCout& operator=(const capturedCout&) = delete;

    std::string text() const { return buffer.str(); }
    int flushes() const { return buffer.syncs; }

private:
    // A string buffer that counts sync calls (std::flush, std::endl).
    struct countingBuffer : std::stringbuf {
        int syncs = 0;  // number of flushes seen
        int sync() override {
            ++syncs;
            return std::stringbuf::sync();
        }
    };

    countingBuffer buffer;     // receives everything written to std::cout
    std::streambuf* previous;  // std::cout's own buffer, put back on destruction
};
