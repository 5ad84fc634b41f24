// Draws the program's panel in a window, takes a screenshot of the screen
// with ImageMagick's import and checks its pixels: the panel fills its
// rectangle and nothing else is drawn, the header, labels and texts stand
// where a reader expects them (compared with the font's glyphs pixel by
// pixel), the ticked toggle's box is filled and the field being edited is
// outlined. Exit status 0 when all holds.
//
//   gui_screenshot SCREENSHOT.ppm
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ofBitmapFont.h"
#include "ofMain.h"
#include "ofxGuiStyle.h"
#include "programPanel.h"

namespace {

// A screenshot, three bytes a pixel, rows top first.
struct screenshot {
    int width = 0;                     // pixels per row
    int height = 0;                    // rows
    std::vector<unsigned char> rgb;    // the pixels

    bool load(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::string magic;
        int maxValue = 0;
        in >> magic >> width >> height >> maxValue;
        in.get();
        if (!in || magic != "P6" || maxValue != 255 || width <= 0 || height <= 0) return false;
        rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
        in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size()));
        return static_cast<bool>(in);
    }
    ofColor at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return ofColor(0, 0, 0);
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 3;
        return ofColor(rgb[i], rgb[i + 1], rgb[i + 2]);
    }
};

bool near(const ofColor& a, const ofColor& b) {
    return std::abs(a.r - b.r) <= 8 && std::abs(a.g - b.g) <= 8 && std::abs(a.b - b.b) <= 8;
}
bool black(const ofColor& c) { return c.r + c.g + c.b <= 12; }

int countColour(const screenshot& shot, int x0, int y0, int x1, int y1, const ofColor& colour) {
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) n += near(shot.at(x, y), colour);
    return n;
}

// Pixels of text drawn in colour with its cells' top-left corner at (left,
// top) that disagree with the font: lit where the glyph is not, or not lit
// where it is.
int textMismatches(const screenshot& shot, const std::string& text, int left, int top, const ofColor& colour) {
    const int cw = ofBitmapFont::cellWidth();
    const int ch = ofBitmapFont::cellHeight();
    int wrong = 0;
    for (std::size_t i = 0; i < text.size(); i++)
        for (int y = 0; y < ch; y++)
            for (int x = 0; x < cw; x++) {
                const int px = left + static_cast<int>(i) * cw + x;
                wrong += near(shot.at(px, top + y), colour) != ofBitmapFont::pixel(text[i], x, y);
            }
    return wrong;
}

// Where text stands exactly as the font draws it, searched over a window of
// positions; {-1, -1} when nowhere.
struct place {
    int left;  // cell left edge of the first character
    int top;   // cell top edge
};
place findText(const screenshot& shot, const std::string& text, int x0, int x1, int y0, int y1,
               const ofColor& colour) {
    for (int top = y0; top <= y1; top++)
        for (int left = x0; left <= x1; left++)
            if (textMismatches(shot, text, left, top, colour) == 0) return {left, top};
    return {-1, -1};
}

// Collects what failed, one line each.
struct report {
    std::ostringstream lines;  // the failures
    int failures = 0;          // their number

    void expect(bool ok, const std::string& what) {
        if (!ok) {
            lines << "FAIL: " << what << "\n";
            failures++;
        }
    }
};

int checkScreenshot(const screenshot& shot, const programPanel& ui, std::string& failures) {
    report r;
    const ofxPanel& panel = ui.panel;
    const int px0 = static_cast<int>(panel.getX());
    const int py0 = static_cast<int>(panel.getY());
    const int px1 = static_cast<int>(panel.getX() + panel.getWidth());
    const int py1 = static_cast<int>(panel.getY() + panel.getHeight());
    r.expect(px0 == 700 && py0 == 320 && px1 == 900, "panel at (700, 320), 200 wide");

    // The panel covers its rectangle; around it the background is untouched.
    int uncovered = 0;
    for (int y = py0; y < py1; y++)
        for (int x = px0; x < px1; x++) uncovered += black(shot.at(x, y));
    r.expect(uncovered == 0, std::to_string(uncovered) + " black pixels inside the panel");
    int spilled = 0;
    for (int y = py0 - 3; y < py1 + 3; y++)
        for (int x = px0 - 3; x < px1 + 3; x++)
            if (x < px0 || x >= px1 || y < py0 || y >= py1) spilled += !black(shot.at(x, y));
    r.expect(spilled == 0, std::to_string(spilled) + " lit pixels just outside the panel");

    // Header bar with the name at its left.
    const int headerBottom = static_cast<int>(ui.fields[0].getY());
    r.expect(countColour(shot, px0, py0, px1, headerBottom, ofxGuiStyle::headerColour) > 200 * 10,
             "header bar in the header colour");
    r.expect(findText(shot, "Quillmoor", px0, px0 + 12, py0, headerBottom - 13, ofxGuiStyle::labelColour).left >= 0,
             "header name \"Quillmoor\" at the header's left");

    for (const ofxBaseGui* control : panel.getControls()) {
        const int x0 = static_cast<int>(control->getX());
        const int y0 = static_cast<int>(control->getY());
        const int rowBottom = y0 + static_cast<int>(control->getHeight());
        // Labels too long for a row are cut short; the first words always show.
        const std::string label = control->getName().substr(0, 12);
        const place at = findText(shot, label, x0, x0 + 24, y0, rowBottom - 13, ofxGuiStyle::labelColour);
        r.expect(at.left >= 0, "label \"" + label + "\" at the left of its row");
    }

    // Each field's text stands at the right end of its row.
    const ofxInputField<std::string>* fields[] = {&ui.fields[0], &ui.fields[1], &ui.fields[2], &ui.fields[3],
                                                  &ui.fields[4], &ui.fields[5], &ui.fields[6], &ui.fields[7],
                                                  &ui.fields[8], &ui.trackWidthField};
    for (const auto* field : fields) {
        const std::string& text = *field;
        const int x1 = static_cast<int>(field->getX() + field->getWidth());
        const int y0 = static_cast<int>(field->getY());
        const int textWidth = static_cast<int>(text.size()) * ofBitmapFont::cellWidth();
        const place at = findText(shot, text, x1 - textWidth - 8, x1 - textWidth, y0, y0 + 5, ofxGuiStyle::valueColour);
        r.expect(at.left >= 0, "text \"" + text + "\" right-aligned in \"" + field->getName() + "\"");
    }

    // "Run!" is ticked: its box is filled; "Draw track" is not.
    auto boxPixels = [&](const ofxToggle& t) {
        return countColour(shot, static_cast<int>(t.getX()), static_cast<int>(t.getY()),
                           static_cast<int>(t.getX() + t.getHeight()), static_cast<int>(t.getY() + t.getHeight()),
                           ofxGuiStyle::tickColour);
    };
    r.expect(boxPixels(ui.runToggle) >= 100, "ticked box of \"Run!\" filled (" + std::to_string(boxPixels(ui.runToggle)) + ")");
    r.expect(boxPixels(ui.drawTrackToggle) > 20 && boxPixels(ui.drawTrackToggle) < 60,
             "unticked box of \"Draw track\" outlined only (" + std::to_string(boxPixels(ui.drawTrackToggle)) + ")");

    // "Drift strength" is being edited: outlined; no other row is.
    for (const auto* field : fields) {
        const int marked = countColour(shot, static_cast<int>(field->getX()), static_cast<int>(field->getY()),
                                       static_cast<int>(field->getX() + field->getWidth()),
                                       static_cast<int>(field->getY() + field->getHeight()), ofxGuiStyle::focusColour);
        if (field == &ui.fields[8]) {
            r.expect(marked >= 2 * 200, "\"Drift strength\" marked as being edited");
        } else {
            r.expect(marked == 0, "\"" + field->getName() + "\" not marked");
        }
    }
    failures = r.lines.str();
    return r.failures;
}

class screenshotApp : public ofBaseApp {
public:
    explicit screenshotApp(std::string path) : shotPath(std::move(path)) {}

    void setup() override {
        ofBackground(0, 0, 0);
        ui.buildPanel();
        // As a user would: tick "Run!", then click into "Drift strength".
        clickOn(ui.runToggle);
        clickOn(ui.fields[8]);
    }

    // A few frames in, so the picture is on the screen; a late first frame
    // gets more tries.
    void update() override {
        frame++;
        if (frame < 5 || frame % 5 != 0) return;
        const std::string command = "import -window root -depth 8 '" + shotPath + "'";
        screenshot shot;
        std::string failures = "FAIL: no screenshot from: " + command + "\n";
        int failed = 1;
        if (std::system(command.c_str()) == 0 && shot.load(shotPath)) {
            failed = checkScreenshot(shot, ui, failures);
        }
        if (failed == 0 || frame >= 50) {
            std::cout << (failed == 0 ? "panel screenshot: all checks hold\n" : failures) << std::flush;
            ofExit(failed == 0 ? 0 : 1);
        }
    }

    void draw() override {
        glDisable(GL_DEPTH_TEST);
        ui.panel.draw();
    }

private:
    static void clickOn(const ofxBaseGui& c) {
        ofNotifyMousePressed(c.getX() + c.getWidth() / 2.0f, c.getY() + c.getHeight() / 2.0f, 0);
        ofNotifyMouseReleased(c.getX() + c.getWidth() / 2.0f, c.getY() + c.getHeight() / 2.0f, 0);
    }

    std::string shotPath;  // where import writes the screenshot
    programPanel ui;       // the panel under test
    int frame = 0;         // frames updated so far
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gui_screenshot SCREENSHOT.ppm\n";
        return 2;
    }
    ofGLFWWindowSettings settings;
    settings.setGLVersion(3, 3);
    settings.setSize(1024, 768);
    if (!ofCreateWindow(settings)) return 1;
    return ofRunApp(new screenshotApp(argv[1]));
}
