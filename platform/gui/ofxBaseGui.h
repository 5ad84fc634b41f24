#pragma once

#include <cstddef>
#include <string>

// Base of every control and panel: a named rectangle in window pixels.
class ofxBaseGui {
public:
    virtual ~ofxBaseGui() = default;

    // Size a control or panel takes when it is set up; 200 by 18 at start.
    static void setDefaultWidth(float width);
    static void setDefaultHeight(float height);
    static float getDefaultWidth();
    static float getDefaultHeight();

    virtual void draw() {}

    // Mouse and keys as the panel hands them on, in window pixels. Every
    // control hears every press and release, wherever they happen, so that a
    // field can end its edit on a click elsewhere and a button can end its
    // press on a release elsewhere.
    virtual void mousePressed(float /*px*/, float /*py*/, int /*button*/) {}
    virtual void mouseReleased(float /*px*/, float /*py*/, int /*button*/) {}
    // True when the control took the key (a field being edited).
    virtual bool keyPressed(int /*key*/) { return false; }

    const std::string& getName() const { return name; }
    float getX() const { return x; }
    float getY() const { return y; }
    float getWidth() const { return width; }
    float getHeight() const { return height; }
    void setPosition(float newX, float newY) { x = newX; y = newY; }
    void setSize(float newWidth, float newHeight) { width = newWidth; height = newHeight; }
    bool contains(float px, float py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }

protected:
    // Shared by the controls' setup: label and size, refusing sizes that
    // could not be laid out (reported on standard error).
    void setupBase(const std::string& label, float newWidth, float newHeight);

    // Row drawing shared by the controls.
    void drawRowBackground(bool highlighted) const;
    // A one-pixel frame just inside the given rectangle, in the current colour.
    static void drawOutline(float left, float top, float outlineWidth, float outlineHeight);
    // How many of length glyphs fit in room pixels.
    static std::size_t glyphsThatFit(float room, std::size_t length);
    // Text from textLeft in the current colour, cut short so it ends before textRight.
    static void drawClippedText(const std::string& text, float textLeft, float textRight, float baseline);
    // The label, in the label colour, centred in the row's height.
    void drawLabel(float textLeft, float textRight) const;

    std::string name;     // label, or a panel's header text
    float x = 0.0f;       // top-left corner, window pixels
    float y = 0.0f;
    float width = 0.0f;   // size in pixels
    float height = 0.0f;
};
