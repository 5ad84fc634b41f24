/*
 * Editable text field kept as a value, an insertion index and an editing flag. A left click inside
 * starts editing with the cursor at the end, and any press outside stops it. While editing,
 * keyPressed changes the text around the cursor, and draw scrolls the visible slice so the cursor
 * stays in view. Only the std::string instantiation is compiled here.
 */
#include "ofxInputField.h"

#include <algorithm>

#include "ofEvents.h"
#include "ofGraphics.h"
#include "ofxGuiStyle.h"

template <typename Type>
ofxInputField<Type>* ofxInputField<Type>::setup(const std::string& label, const Type& newValue, float newWidth,
                                                float newHeight) {
    setupBase(label, newWidth, newHeight);
    value = newValue;
    editing = false;
    // Setup drops any edit in progress and puts the cursor after the last character.
    cursor = value.size();
    return this;
}

template <typename Type>
ofxInputField<Type>& ofxInputField<Type>::operator=(const Type& newValue) {
    value = newValue;
    // A shorter text must not leave the insertion point past its end.
    cursor = std::min(cursor, value.size());
    return *this;
}

template <typename Type>
void ofxInputField<Type>::mousePressed(float px, float py, int button) {
    if (!contains(px, py)) {
        editing = false;
    } else if (button == 0 && !editing) {
        editing = true;
        cursor = value.size();
    }
}

template <typename Type>
bool ofxInputField<Type>::keyPressed(int key) {
    if (!editing) {
        return false;
    }
    switch (key) {
        case OF_KEY_RETURN:
        case OF_KEY_ESC:
            editing = false;
            break;
        case OF_KEY_BACKSPACE:
            if (cursor > 0) {
                // Example: with the cursor at 3 in "abcd", Backspace leaves "abd" with the cursor
                // at 2.
                value.erase(cursor - 1, 1);
                cursor--;
            }
            break;
        case OF_KEY_DEL:
            if (cursor < value.size()) {
                value.erase(cursor, 1);
            }
            break;
        case OF_KEY_LEFT:
            if (cursor > 0) cursor--;
            break;
        case OF_KEY_RIGHT:
            if (cursor < value.size()) cursor++;
            break;
        case OF_KEY_HOME:
            cursor = 0;
            break;
        case OF_KEY_END:
            cursor = value.size();
            break;
        default:
            // The bitmap font has glyphs for printable ASCII only.
            if (key >= ' ' && key <= '~') {
                value.insert(cursor, 1, static_cast<char>(key));
                cursor++;
            }
            break;
    }
    // Every key counts as handled while editing, even unknown ones, so ofxPanel stops offering it
    // to later controls.
    return true;
}

template <typename Type>
void ofxInputField<Type>::draw() {
    drawRowBackground(false);

    // The text sits at the right end; when it is too long the part around
    // the insertion point shows.
    const std::size_t length = value.size();
    const std::size_t shown = glyphsThatFit(width - 2.0f * ofxGuiStyle::padding, length);
    const std::size_t anchor = editing ? cursor : length;
    // Example: length 20, shown 10, cursor 15 gives first = min(10, 5) = 5, showing characters 5
    // to 14 with the cursor at the right edge; with the cursor at 4, first is 0.
    const std::size_t first = std::min(length - shown, anchor > shown ? anchor - shown : 0);
    const float textLeft =
        x + width - ofxGuiStyle::padding - ofxGuiStyle::glyphWidth() * static_cast<float>(shown);
    const float baseline = ofxGuiStyle::baselineIn(y, height);

    drawLabel(x + ofxGuiStyle::padding, textLeft - ofxGuiStyle::padding);
    ofSetColor(ofxGuiStyle::valueColour);
    ofDrawBitmapString(value.substr(first, shown), textLeft, baseline);

    if (editing) {
        ofSetColor(ofxGuiStyle::focusColour);
        drawOutline(x, y, width, height);
        const float cursorX = textLeft + ofxGuiStyle::glyphWidth() * static_cast<float>(cursor - first);
        ofDrawRectangle(cursorX, baseline - static_cast<float>(ofBitmapFont::ascent()), 1.0f,
                        ofxGuiStyle::lineHeight());
    }
}

template class ofxInputField<std::string>;
