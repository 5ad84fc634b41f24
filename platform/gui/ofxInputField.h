#pragma once

#include <string>

#include "ofxBaseGui.h"

// Editable text field; the kit provides it for std::string.
template <typename Type>
class ofxInputField : public ofxBaseGui {
public:
    ofxInputField* setup(const std::string& label, const Type& value, float width = getDefaultWidth(),
                         float height = getDefaultHeight());
    operator const Type&() const { return value; }
    ofxInputField& operator=(const Type& newValue) { value = newValue; return *this; }

private:
    Type value{};  // current text
};

extern template class ofxInputField<std::string>;
