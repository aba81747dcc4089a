#pragma once

// A rectangle in pixels. Whether they are design pixels or run-time ones is told by the name of
// the variable, parameter or member that holds it (DesignBounds, Bounds).
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    friend bool operator==(const TRect&, const TRect&) = default;
};
