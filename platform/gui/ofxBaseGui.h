#pragma once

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
    std::string name;     // label, or a panel's header text
    float x = 0.0f;       // top-left corner, window pixels
    float y = 0.0f;
    float width = 0.0f;   // size in pixels
    float height = 0.0f;
};
