/*
 * Computes the next animation step from the current heights: the frame moves 130 twips toward its
 * target, and the window moves 50 while inside its bound.
 */
#include "ChooserHeights.h"

namespace chooserheights {

Step grow(double frameHeight, double windowHeight)
{
    if (frameHeight >= kMessageFrameHeight)
        return {kMessageFrameHeight, std::nullopt, true};
    Step step {frameHeight + kFrameStep, std::nullopt, false};
    // Window growth stops at the bound: 6550 becomes 6600, then stays.
    if (windowHeight < kWindowGrowBound)
        step.window = windowHeight + kWindowStep;
    return step;
}

Step shrink(double frameHeight, double windowHeight)
{
    if (frameHeight <= kProgramFrameHeight)
        return {kProgramFrameHeight, std::nullopt, true};
    Step step {frameHeight - kFrameStep, std::nullopt, false};
    if (windowHeight > kWindowShrinkBound)
        step.window = windowHeight - kWindowStep;
    return step;
}

}  // namespace chooserheights
