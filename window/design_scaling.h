#pragma once

class QMainWindow;

// The stored layout is drawn in pixels at 120 ppi. Qt lays windows out in
// logical pixels of 96 dpi and scales those to the screen by itself, so every
// design value is brought to logical pixels by one fixed factor.
inline constexpr double kDesignToLogical = 96.0 / 120.0;

int FromDesign(int designPixels);

// Scales the geometry of the central widget's controls, their design font
// heights (designFontPx), the selector's item height (designItemHeight), and
// places and sizes the window from the central widget's designPosition and
// designClientSize.
void ApplyDesignScaling(QMainWindow& window);
