#pragma once

#include <cstdint>
#include <string>

#include "ofEvents.h"
#include "ofxGuiGroup.h"

// The top-level group: a header with the name and the save / load icons.
// Once set up it sees every mouse event before the application: an event
// over the panel, or the release of a press that began on it, is its own.
// While one of its fields is being edited it takes the key presses.
class ofxPanel : public ofxGuiGroup, private ofEventInterceptor {
public:
    ofxPanel() = default;
    // A copy is a separate panel over the same controls, with its own routing.
    ofxPanel(const ofxPanel& other);
    ofxPanel& operator=(const ofxPanel& other);
    ~ofxPanel() override;
    // Drops every control, takes the header, the settings file name, the
    // position and the default width in force.
    ofxPanel* setup(const std::string& headerName = "panel", const std::string& settingsFile = "settings.xml",
                    float x = 10.0f, float y = 10.0f);

    void draw() override;

private:
    bool interceptMousePressed(float px, float py, int button) override;
    bool interceptMouseReleased(float px, float py, int button) override;
    bool interceptMouseMoved(float px, float py) override;
    bool interceptMouseDragged(float px, float py, int button) override;
    bool interceptMouseScrolled(float px, float py, float scrollX, float scrollY) override;
    bool interceptKeyPressed(int key) override;

    void startRouting();
    // Header icons: save left of load, at the right end of the header.
    float iconSize() const;
    float saveIconLeft() const;
    float loadIconLeft() const;
    bool onIcon(float iconLeft, float px, float py) const;
    // No settings format is built in: each icon only says so.
    void reportNoSettingsFormat(const char* what) const;

    std::string settingsFile;     // name the save / load icons would use
    bool routing = false;         // registered with the platform's event routing
    std::uint32_t heldButtons = 0; // one bit per mouse button pressed on the panel and not released
};
