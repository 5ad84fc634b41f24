#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "appDriver.h"
#include "capturedCout.h"

// A seeded run driven through the panel, hashed bit for bit. Any change in the
// order of the stages, the arithmetic or the draws of rand() changes the hash.

namespace {

// FNV-1a over the bits of every value fed in.
class bitHash {
public:
    void add(std::uint32_t bits) {
        for (int i = 0; i < 4; i++) {
            value ^= (bits >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    void add(float f) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        add(bits);
    }
    void add(int i) { add(static_cast<std::uint32_t>(i)); }
    std::uint64_t get() const { return value; }

private:
    std::uint64_t value = 14695981039346656037ull;  // running hash
};

std::uint64_t stateHash(ofApp& app) {
    bitHash h;
    h.add(app.neat.getGeneration());
    h.add(app.lifetimeLeft);
    h.add(app.maxScore);
    for (const car& c : app.cars) {
        for (float v : {c.position.x, c.position.y, c.position.z, c.direction.x, c.direction.y, c.score, c.speed,
                        c.rotation}) {
            h.add(v);
        }
    }
    for (const microNN& genome : app.neat.population) {
        h.add(genome.fitness);
        h.add(genome.dead ? 1 : 0);
    }
    return h.get();
}

TEST(GoldenRun, SeededRunReproducesItsHash) {
    std::srand(20240611);
    appDriver app;
    capturedCout out;
    // A short life span, so the run goes through several generations.
    app->maxLifeSpanField = "60";
    app.pressSetValues();
    appDriver::click(app->runToggle);
    app.frames(300);

    EXPECT_GE(app->neat.getGeneration(), 3);
    EXPECT_NE(out.text().find("Rebirthing done. Current generation: 1\n"), std::string::npos);
    EXPECT_EQ(stateHash(*app), 18432047153743576916ull) << "generation " << app->neat.getGeneration() << ", max score "
                                     << app->maxScore;
}

}  // namespace
