#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "ofColor.h"

// Immediate-style drawing on top of a batching renderer: shapes go into one
// vertex buffer and are flushed in draw order. Without a window (headless
// tests) the calls still record, but nothing reaches OpenGL.
//
// Outside a camera the view is window pixels: origin top left, y down.

void ofBackground(const ofColor& colour);
void ofBackground(float r, float g, float b, float a = 255.0f);
ofColor ofGetBackgroundColor();

void ofSetColor(const ofColor& colour);
void ofSetColor(int r, int g, int b, int a = 255);
ofColor ofGetCurrentColor();

// Recorded in the style only: every line is drawn 1 pixel wide.
void ofSetLineWidth(float width);
float ofGetLineWidth();

void ofDrawLine(const glm::vec3& from, const glm::vec3& to);
void ofDrawLine(float x1, float y1, float x2, float y2);
// Filled, in the plane z = centre.z.
void ofDrawCircle(const glm::vec3& centre, float radius);
void ofDrawCircle(float x, float y, float radius);
// Filled rectangle, top-left corner (x, y).
void ofDrawRectangle(float x, float y, float width, float height);
// Bitmap font text whose baseline starts at (x, y) of the current view.
void ofDrawBitmapString(const std::string& text, float x, float y);

int ofGetWidth();
int ofGetHeight();

std::string ofToString(int value);
