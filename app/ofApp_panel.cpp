#include <array>
#include <cmath>
#include <iostream>
#include <stdexcept>
#include <string>

#include "ofApp.h"

// Panel texts into parameters: the "Set values" press and the "Track width"
// reading while a track is sketched.

const char* ofApp::floatTextProblem(const std::string& text, float& value) {
    try {
        const float parsed = std::stof(text);
        // "inf" and "nan" convert, but no car could move by them.
        if (!std::isfinite(parsed)) {
            return "which is not a finite number";
        }
        value = parsed;
        return nullptr;
    } catch (const std::invalid_argument&) {
        return "which is not a number";
    } catch (const std::out_of_range&) {
        return "which is out of range";
    }
}

const char* ofApp::intTextProblem(const std::string& text, int& value) {
    try {
        value = std::stoi(text, nullptr, 10);
        return nullptr;
    } catch (const std::invalid_argument&) {
        return "which is not a whole number";
    } catch (const std::out_of_range&) {
        return "which is out of range";
    }
}

namespace {

// One refused press: which field, what it held, and why.
void reportRefusedPress(const ofxInputField<std::string>& field, const std::string& why) {
    const std::string& text = field;
    std::cerr << "Set values refused: \"" << field.getName() << "\" holds \"" << text << "\", " << why
              << "; no value was changed" << std::endl;
}

}  // namespace

void ofApp::applySetValuesPress() {
    if (!setValuesButton) {
        refusedPressTexts.clear();
        return;
    }
    // The ten texts in the order they are parsed.
    const std::array<const ofxInputField<std::string>*, 10> fields = {
        &rotationSpeedField, &rotationMaxSpeedField, &rotationDeteriorationField, &speedIncrementField,
        &speedMaxField,      &speedDeteriorationField, &speedRatioField,          &maxLifeSpanField,
        &driftStrengthField, &trackWidthField};
    // The button reads true until its release: a refused press is said once,
    // unless the texts change while it is held.
    std::string pressTexts;
    for (const ofxInputField<std::string>* field : fields) {
        pressTexts += static_cast<const std::string&>(*field) + '\n';
    }
    if (pressTexts == refusedPressTexts) {
        return;
    }

    // All ten are parsed before any is applied, so a bad text changes nothing.
    std::array<float, 7> floats{};
    int lifeSpan = 0;
    int drift = 0;
    float width = 0.0f;

    const auto refuse = [this, &pressTexts](const ofxInputField<std::string>& field, const std::string& why) {
        reportRefusedPress(field, why);
        refusedPressTexts = pressTexts;
    };
    for (std::size_t i = 0; i < floats.size(); i++) {
        if (const char* problem = floatTextProblem(*fields[i], floats[i])) {
            return refuse(*fields[i], problem);
        }
    }
    if (const char* problem = intTextProblem(maxLifeSpanField, lifeSpan)) {
        return refuse(maxLifeSpanField, problem);
    }
    if (const char* problem = intTextProblem(driftStrengthField, drift)) {
        return refuse(driftStrengthField, problem);
    }
    // Below 1 a car would have no heading to move along.
    if (drift < 1 || drift > maxDriftStrength) {
        return refuse(driftStrengthField, "which is not from 1 to " + std::to_string(maxDriftStrength));
    }
    if (const char* problem = floatTextProblem(trackWidthField, width)) {
        return refuse(trackWidthField, problem);
    }

    refusedPressTexts.clear();
    rotationSpeed = floats[0];
    rotationMaxSpeed = floats[1];
    rotationDeterioration = floats[2];
    speedIncrement = floats[3];
    speedMax = floats[4];
    speedDeterioration = floats[5];
    speedRatio = floats[6];
    maxLifeSpan = lifeSpan;
    driftStrength = drift;
    trackWidth = width;

    std::cout << driftStrength << std::endl;
    setup();
    std::cout << driftStrength << std::endl;

    // The panel once more, now showing the values in force. Its own width is
    // the default before this call; the 300 shows from the next set-up on.
    panel.setup("Quillmoor", "Configuration System", 700, 320);
    ofxBaseGui::setDefaultWidth(300);
    addPanelControls({std::to_string(rotationSpeed), std::to_string(rotationMaxSpeed),
                      std::to_string(rotationDeterioration), std::to_string(speedIncrement),
                      std::to_string(speedMax), std::to_string(speedDeterioration),
                      std::to_string(speedRatio), std::to_string(maxLifeSpan),
                      std::to_string(driftStrength), std::to_string(trackWidth)});
}

void ofApp::readTrackWidthWhileDrawing() {
    const std::string& text = trackWidthField;
    float width = trackWidth;
    const char* problem = floatTextProblem(text, width);
    if (!problem) {
        trackWidth = width;
        reportedBadTrackWidth.reset();
        return;
    }
    // Read every frame: say it once per bad text, and keep the last good width.
    if (reportedBadTrackWidth != text) {
        std::cerr << "\"Track width\" holds \"" << text << "\", " << problem << "; keeping "
                  << std::to_string(trackWidth) << std::endl;
        reportedBadTrackWidth = text;
    }
}
