#pragma once

// A line edit's cursor that stops blinking while the text is long. Qt's line edit finds the
// cursor's place and shapes its whole text again at every blink (twice a second), which takes
// a core's time with a text of megabytes; the text itself is kept whole. Only public Qt is used:
// the application's cursor flash time, zero while such an edit has the focus.

#include <QObject>

class QLineEdit;

inline constexpr int LongestBlinkingText = 10000;

// While Edit has the focus and more than LongestBlinkingText characters, the application's cursor
// flash time is zero: a line edit then draws its cursor steadily, and it takes a change of the
// flash time at once. The former flash time is given back when the focus or the long text goes,
// and at the latest when this object ends, which must be while Edit is still whole (a member of
// the edit's widget), since the change reaches the edit's cursor at once.
class TSteadyCursor : public QObject
{
public:
    explicit TSteadyCursor(QLineEdit& Edit);
    ~TSteadyCursor() override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Hold(bool Focused);

    QLineEdit& FEdit;
    bool FHeld = false;
    int FFlashTime = 0; // the flash time before the cursor was held steady
};
