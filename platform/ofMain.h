#pragma once

// Everything of the platform's core in one include.
#include "ofGL.h"

#include "ofAppRunner.h"
#include "ofBaseApp.h"
#include "ofCamera.h"
#include "ofColor.h"
#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofMesh.h"
#include "ofVec2f.h"
#include "ofVec3f.h"
