#pragma once

#include "unit1.h"

#include <QObject>
#include <memory>

// Focus, keys and the mouse as a user drives the window, and the result list's behaviour.
class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void TabCyclesThroughTheControls();
    void ShiftTabCyclesBackwards();
    void OnlyTheSelectedOptionTakesTheFocus();
    void ArrowKeysChooseWithinTheGroup_data();
    void ArrowKeysChooseWithinTheGroup();
    void KeysRunTheCommandOnlyOnTheButton_data();
    void KeysRunTheCommandOnlyOnTheButton();
    void ClickingOkShowsTheResults_data();
    void ClickingOkShowsTheResults();
    void ResultListIsReadOnlyButCopyable();
    void LongLinesWrapInTheResultList();

private:
    std::unique_ptr<TForm1> W;
};
