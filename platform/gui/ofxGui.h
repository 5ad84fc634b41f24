#pragma once

// The GUI kit in one include.
#include "ofxBaseGui.h"
#include "ofxButton.h"
#include "ofxGuiGroup.h"
#include "ofxInputField.h"
#include "ofxPanel.h"
#include "ofxToggle.h"
