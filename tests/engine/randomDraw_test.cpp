/*
 * Checks the source behind nextDraw. By default it follows std::rand scaled to 0..32767; a
 * scriptedDraws object replaces it while alive, cycling its list, counting what it hands out, and
 * restoring the previous source when it goes. Both random01 helpers map a draw onto 0..1.
 */
#include "randomDraw.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "microNN.h"
#include "microNNDraft.h"

TEST(RandomDraw, DefaultSourceIsStdRandScaledTo15Bits) {
    std::srand(12345);
    std::vector<int> expected;
    // The divisor RAND_MAX / 32768 + 1 exceeds RAND_MAX / 32768, so the quotient never passes
    // 32767 for any RAND_MAX; when RAND_MAX is 32767 the divisor is 1.
    for (int i = 0; i < 100; ++i) expected.push_back(std::rand() / (RAND_MAX / 32768 + 1));
    std::srand(12345);
    for (int want : expected) {
        const int got = nextDraw();
        EXPECT_EQ(got, want);
        EXPECT_GE(got, 0);
        EXPECT_LE(got, 32767);
    }
}

TEST(RandomDraw, ScriptCyclesCountsAndRestoresNestedSources) {
    scriptedDraws outer({7, 8});
    EXPECT_EQ(nextDraw(), 7);
    {
        scriptedDraws inner({100});
        EXPECT_EQ(nextDraw(), 100);
        EXPECT_EQ(nextDraw(), 100);
        EXPECT_EQ(inner.taken(), 2u);
    }
    EXPECT_EQ(nextDraw(), 8);
    EXPECT_EQ(nextDraw(), 7);
    EXPECT_EQ(outer.taken(), 3u);
}

TEST(RandomDraw, EmptyScriptGivesZero) {
    scriptedDraws none({});
    EXPECT_EQ(nextDraw(), 0);
    EXPECT_EQ(none.taken(), 1u);
}

// random01 and draftRandom01 divide the draw by 32767 in float: both ends reached.
TEST(RandomDraw, Random01ExactValues) {
    const struct {
        int draw;
        float value;
    } cases[] = {{0, 0.0f}, {1, 3.0518509447574615e-05f}, {16384, 0.5000152587890625f}, {32767, 1.0f}};
    for (const auto& c : cases) {
        scriptedDraws draws({c.draw, c.draw});
        EXPECT_EQ(microNN::random01(), c.value) << "draw " << c.draw;
        EXPECT_EQ(draftRandom01(), c.value) << "draw " << c.draw;
    }
}
