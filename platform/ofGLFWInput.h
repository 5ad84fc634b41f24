#pragma once

#include <unordered_map>

// GLFW's input numbering turned into the platform's. Kept apart from the
// window so tests can feed GLFW's callbacks' arguments straight in.

// GLFW numbers the buttons left 0, right 1, middle 2; the platform left 0,
// middle 1, right 2. Other buttons keep their number.
int ofGlfwMouseButton(int glfwButton);

// The platform's code of a key that types no character (Escape 27, Return 13,
// the arrows, ...), or -1 for a key that types one or that has no code.
int ofGlfwSpecialKey(int glfwKey);

// Keys that type a character: their press is followed by a character event,
// whose code is what the application gets (w 119, W 87).
bool ofGlfwTypesCharacter(int glfwKey);

// Turns GLFW's key and character callbacks into ofNotifyKeyPressed and
// ofNotifyKeyReleased: a character key is announced with the character it
// typed, repeats as further presses, and its release with the same code.
class ofGlfwKeyboard {
public:
    void key(int glfwKey, int action, int mods);  // GLFW key callback arguments
    void character(unsigned int codepoint);       // GLFW character callback
    void endOfEvents();                           // after each poll of events

private:
    void pressPending(int code);

    int pendingKey = -1;                    // character key pressed, its character not yet seen
    int pendingMods = 0;                    // modifiers of that press
    std::unordered_map<int, int> heldCodes; // code announced for each held GLFW key
};
