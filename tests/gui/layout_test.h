#pragma once

#include <QObject>

// Where every control stands, at the design text height and at another one, and the window's
// fixed frame, start state and accessible names.
class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void ControlsStandWhereDesigned_data();
    void ControlsStandWhereDesigned();
    void CaptionsStandAboveTheirFields();
    void CaptionsFollowTheirFields();
    void OptionsFollowTheColumnRule();
    void EverythingScalesWithTheTextHeight();
    void WindowIsFixedSizeWithMinimiseAndCloseOnly();
    void StartsCentredEmptyWithTheFirstOptionSelected();
    void ControlsHaveAccessibleNames();
};
