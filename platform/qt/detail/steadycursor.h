#pragma once

// A line edit's cursor that stops blinking while the text is long. Qt's line edit finds the
// cursor's place and shapes its whole text again at every blink (twice a second), which takes
// a core's time with a text of megabytes; the text itself is kept whole. Only public Qt is used:
// the application's cursor flash time, zero while such an edit has the focus.

class QLineEdit;

// From now on, for as long as Edit holds more than LongestBlinkingText characters, its cursor
// is shown steadily.
void KeepCursorSteadyWhileLong(QLineEdit& Edit);

inline constexpr int LongestBlinkingText = 10000;
