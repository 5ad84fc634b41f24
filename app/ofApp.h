#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "car.h"
#include "microNEAT.h"
#include "ofMain.h"
#include "ofxGui.h"
#include "sensorSegments.h"

class ofAppTestAccess;

// The application: panel, parameters, track, population, cars and camera.
// Always created value-initialised, so every field without an initialiser
// starts at zero.
class ofApp : public ofBaseApp {
public:
    bool firstSetup = true;                // until the first setup has applied the defaults
    std::vector<ofVec3f> trackPoints;      // sketch points, window pixels, z 10
    bool trackEditing = false;             // the sketch view was shown in the last frame

    ofxPanel panel;                                     // the configuration panel
    ofxInputField<std::string> rotationSpeedField;      // "Rotation speed"
    ofxInputField<std::string> rotationMaxSpeedField;   // "Rotation maximum speed"
    ofxInputField<std::string> rotationDeteriorationField; // "Rotation deterioration speed"
    ofxInputField<std::string> speedIncrementField;     // "Speed increment"
    ofxInputField<std::string> speedMaxField;           // "Speed maximum"
    ofxInputField<std::string> speedDeteriorationField; // "Speed deterioration"
    ofxInputField<std::string> speedRatioField;         // "Speed ratio forward backward"
    ofxInputField<std::string> maxLifeSpanField;        // "Max generation life span"
    ofxInputField<std::string> driftStrengthField;      // "Drift strength"

    float rotationSpeed;          // turn-rate step of a held key; factor on network output 0
    float rotationMaxSpeed;       // bound of a car's turn rate, degrees per frame
    float rotationDeterioration;  // decay of the turn rate per physics step
    float speedIncrement;         // speed step of a held key; factor on network output 1
    float speedMax;               // forward speed bound, world units per frame
    float speedDeterioration;     // decay of the speed per physics step
    float speedRatio;             // reverse bound is speedMax divided by this
    float trackWidth;             // distance between the borders of a drawn track
    int maxLifeSpan;              // frames a generation may live
    int driftStrength;            // past headings each car keeps

    ofxButton setValuesButton;                 // "Set values"
    ofxToggle runToggle;                       // "Run!"
    ofxToggle drawTrackToggle;                 // "Draw track"
    ofxInputField<std::string> trackWidthField; // "Track width"

    bool running;                 // the simulation steps in this frame

    microNEAT neat;               // the population; genome i drives car i
    std::vector<car> cars;        // one per genome, in genome order

    ofCamera camera;              // perspective view of the track and cars
    float cameraDistance = 300.0f; // the camera's z; the mouse wheel moves it

    std::vector<ofVec3f> leftBorder;  // first track border, closed polyline
    std::vector<ofVec3f> rightBorder; // second border, as many points as leftBorder
    ofMesh trackMesh;             // triangles between the borders

    float distanceScale;          // factor on speed and distance in scoring and turning
    bool keyForward;              // w held
    bool keyBackward;             // s held
    bool keyLeft;                 // a held
    bool keyRight;                // d held
    int maxScore;                 // best car score since the last setup
    float crashDistance;          // a sensor hit nearer than this crashes the car
    int lifetimeLeft;             // frames left in the current generation

    // Platform handlers.
    void setup() override;
    void update() override;
    void draw() override;
    void windowResized(int w, int h) override;
    void keyPressed(int key) override;
    void keyReleased(int key) override;
    void mouseMoved(int x, int y) override;
    void mouseDragged(int x, int y, int button) override;
    void mousePressed(int x, int y, int button) override;
    void mouseReleased(int x, int y, int button) override;
    void mouseScrolled(int x, int y, float scrollX, float scrollY) override;
    void mouseEntered(int x, int y) override;
    void mouseExited(int x, int y) override;
    void dragEvent(ofDragInfo dragInfo) override;
    void gotMessage(ofMessage msg) override;

    // Own methods.
    void resetCar(int index);
    ofMesh buildTrackMesh();
    void applyCarDynamics(int index);
    void applyKeyboardControl(int index);
    ofVec2f lineIntersection(ofVec2f p1, ofVec2f p2, ofVec2f p3, ofVec2f p4);
    bool isInSegmentBox(ofVec2f a, ofVec2f b, ofVec2f p);
    void driveCarsByNetwork();
    void drawTrack();

private:
    friend class ofAppTestAccess;

    // Stages of the frame step without an operation of their own, in the
    // order update runs them.
    void senseAndCrashTest();   // every car whose genome lives
    void senseCar(int index);   // the six rays and the crash test of one car
    void moveAndScoreCars();    // every car, living or not
    void moveAndScoreCar(int index);

    // --- set-up: private helpers (ofApp_setup.cpp) ---

    // Sets up the 13 panel controls in panel order and adds each to `panel`,
    // which the caller has just set up. texts: the nine parameter fields in
    // panel order, then "Track width". Buttons and toggles come out unpressed
    // and unticked, every control at the kit's default size in force.
    // setup() passes the initial texts; a "Set values" rebuild passes the
    // values in force.
    void addPanelControls(const std::array<std::string, 10>& texts);

    // --- sensing: private state and helpers (ofApp_sensing.cpp) ---

    sensorSegments sensingSegments;  // both borders' segments, prepared once per track

    // The six rays and the crash test of one car, on segments already
    // prepared for the current borders.
    void senseCarOnPreparedTrack(int index);

    // --- frame step, panel, track editing: private helpers ---

    // Heading histories of 200 cars must fit in memory and be shifted every
    // frame: a drift of 10000 frames (about 24 MB) is far beyond any use.
    static constexpr int maxDriftStrength = 10000;

    std::string refusedPressTexts;    // the ten texts of a refused press still held; empty once released
    std::optional<std::string> reportedBadTrackWidth; // the bad "Track width" text last reported, if any

    // Converts a whole panel text as std::stof / std::stoi would; gives nullptr
    // on success, else why the text is refused.
    static const char* floatTextProblem(const std::string& text, float& value);
    static const char* intTextProblem(const std::string& text, int& value);

    void applySetValuesPress();       // frame step 3
    void readTrackWidthWhileDrawing(); // frame step 1
    void drawSketchView();            // the view while "Draw track" is ticked
    bool convertSketchToTrack();      // false: the frame ends blank
    void drawStatusText();
    void drawCars();
    void drawPanelOverScene();        // the panel with the depth test off
};
