#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "guiFixture.h"

namespace {

namespace fs = std::filesystem;

// Runs in an empty directory of its own, so any file written would show.
class settingsTest : public guiTest {
protected:
    void SetUp() override {
        guiTest::SetUp();
        previous = fs::current_path();
        dir = fs::temp_directory_path() / ("quillmoor_gui_settings_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(dir);
        guiTest::TearDown();
    }
    fs::path previous;  // working directory before the test
    fs::path dir;       // the test's empty working directory
};

// A click along the header, pixel by pixel: two places answer, the save and
// the load icon, each with one line on standard error per click; none
// writes a file, not even over one of that name.
TEST_F(settingsTest, theIconsSayTheyCannotAndTouchNoFile) {
    { std::ofstream("Configuration System") << "keep"; }
    buildPanel();
    std::vector<std::string> lines;  // what each answering click wrote
    int answering = 0;
    int runs = 0;
    bool inRun = false;
    const float y = panel.getY() + ofxBaseGui::getDefaultHeight() / 2.0f;
    for (float x = panel.getX(); x < panel.getX() + panel.getWidth(); x += 1.0f) {
        testing::internal::CaptureStderr();
        clickAt(x + 0.5f, y);
        const std::string err = testing::internal::GetCapturedStderr();
        const bool answered = !err.empty();
        if (answered) {
            answering++;
            lines.push_back(err);
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_EQ(err.back(), '\n');
            EXPECT_NE(err.find("Configuration System"), std::string::npos) << err;
        }
        if (answered && !inRun) runs++;
        inRun = answered;
    }
    EXPECT_EQ(runs, 2);
    EXPECT_GT(answering, 2);
    // Save and load say different things.
    EXPECT_NE(lines.front(), lines.back());
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path().filename());
    EXPECT_EQ(files, std::vector<fs::path>{"Configuration System"});
    std::string content;
    std::getline(std::ifstream("Configuration System"), content);
    EXPECT_EQ(content, "keep");
    EXPECT_TRUE(app.events.empty());
}

}  // namespace
