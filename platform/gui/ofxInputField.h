#pragma once

#include <cstddef>
#include <string>

#include "ofxBaseGui.h"

// Editable text field; the kit provides it for std::string. A click on it
// starts an edit; Enter, Escape or a press elsewhere ends it.
template <typename Type>
class ofxInputField : public ofxBaseGui {
public:
    ofxInputField* setup(const std::string& label, const Type& value, float width = getDefaultWidth(),
                         float height = getDefaultHeight());
    operator const Type&() const { return value; }
    ofxInputField& operator=(const Type& newValue);

    void draw() override;
    void mousePressed(float px, float py, int button) override;
    // While editing takes every key: printable characters, Backspace, Delete,
    // Left, Right, Home and End edit; Enter and Escape end the edit.
    bool keyPressed(int key) override;

private:
    Type value{};             // current text
    bool editing = false;     // keys go into the text
    std::size_t cursor = 0;   // insertion point, 0 to the text's length
};

extern template class ofxInputField<std::string>;
