#pragma once

#include "unit1.h"

#include <QObject>
#include <memory>

// The box that shows a conversion error, and what the window is like after it closes.
class ErrorBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ShowsTheMessageWithAFullStop();
    void KeepsTheLinesAndGivesTheFocusBack();
    void CopiesItselfAsPlainText();
    void FullStopRule_data();
    void FullStopRule();
    void TitleComesFromTheProgramFile_data();
    void TitleComesFromTheProgramFile();

private:
    std::unique_ptr<TForm1> W;
};
