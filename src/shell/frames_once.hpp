// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace brevant::shell {

// Draws the frames of the framed one-line fields under window from pictures
// kept per size, state and colours, in place of drawing each frame again.
// Some styles (Fusion among them) draw a field's frame as a smoothed rounded
// outline, which in a window of many fields costs more than all else that
// its first paint draws; the fields look as the style draws them.
// Call it when the window's fields are built, before it is shown.
void drawFieldFramesOnce(QWidget* window);

// The same for the frames of window's group boxes and tab pages, which some
// styles (Fusion among them) draw from pieces stretched to the frame's size
// or with see-through lines, both of which Qt hands to a thread pool for a
// frame of some height.
void drawBoxFramesOnce(QWidget* window);

} // namespace brevant::shell
