#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "ofApp.h"

// An ofApp created as main creates it (value-initialised), before any setup.
inline std::unique_ptr<ofApp> makeApp() { return std::unique_ptr<ofApp>(new ofApp()); }

// The same after its first setup: default parameters, default track, 200
// living genomes and 200 cars on the start.
inline std::unique_ptr<ofApp> makeSetUpApp() {
    std::unique_ptr<ofApp> app = makeApp();
    app->setup();
    return app;
}

// Fixture for tests that start from a freshly set-up application.
class setUpAppTest : public ::testing::Test {
protected:
    std::unique_ptr<ofApp> app = makeSetUpApp();  // set up once per test
};
