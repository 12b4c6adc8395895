#pragma once

#include <optional>

// The "Choose Action" frame's animation, knowing no widget: the heights of
// each step, in twips, as the frame grows to the message rows or shrinks to
// the program row, and the window's outer height that goes with it.
namespace chooserheights {

constexpr double kProgramFrameHeight = 2415;
constexpr double kMessageFrameHeight = 4215;
constexpr double kFrameStep = 130;
constexpr double kWindowStep = 50;
constexpr double kWindowShrinkBound = 5920;
constexpr double kWindowGrowBound = 6580;

struct Step {
    double frame;
    std::optional<double> window;  // nothing: the window keeps its height
    bool done;                     // the animation ends with this step
};

// The step that follows a frame and window of these heights.
Step grow(double frameHeight, double windowHeight);
Step shrink(double frameHeight, double windowHeight);

}  // namespace chooserheights
