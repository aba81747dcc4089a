#pragma once

// The modal error box the application shows for an exception that leaves an event handler:
// stop icon, one OK button, no owner window. Ctrl+C copies caption, text and button as plain
// text framed by dashed lines; the text can also be selected with the mouse.

#include <QMessageBox>

class TExceptionBox : public QMessageBox
{
    Q_OBJECT

public:
    TExceptionBox(const QString& Caption, const QString& Message);

    // The message as shown: a full stop is added unless it is empty or its last character's
    // code is at most that of the full stop itself.
    static QString WithFullStop(const QString& Message);
    // The whole box as plain text, as Ctrl+C puts it on the clipboard.
    QString ClipboardText() const;

protected:
    void keyPressEvent(QKeyEvent* Event) override;

private:
    QString FText;
};
