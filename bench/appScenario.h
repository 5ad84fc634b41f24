#pragma once

#include <cstdlib>
#include <memory>

#include "../tests/support/ofAppTestAccess.h"

// 200 living cars on the default track, a few frames into a run: every car
// has been sensed (six hits), driven by its network and moved, so its heading
// history and speed are those of a real run. Seeded, so every benchmark run
// starts from the same cars and networks.
inline std::unique_ptr<ofApp> makeRunningScenario(int frames = 5) {
    std::srand(1);
    std::unique_ptr<ofApp> app(new ofApp());
    app->setup();
    for (int frame = 0; frame < frames; ++frame) {
        ofAppTestAccess::senseAndCrashTest(*app);
        app->driveCarsByNetwork();
        ofAppTestAccess::moveAndScoreCars(*app);
    }
    return app;
}
