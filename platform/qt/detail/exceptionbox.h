#pragma once

// The modal error box the application shows for an exception that leaves an event handler:
// stop icon, one OK button, no owner form. The whole message is shown, wrapped so that the box
// fits the screen and scrolled where it is longer than that; it can be selected with the
// mouse. Ctrl+C copies caption, text and button as plain text framed by dashed lines.

#include <QMessageBox>

#include <string>

class QPlainTextEdit;

class TExceptionBox : public QMessageBox
{
    Q_OBJECT

public:
    // Shows Text as it is.
    TExceptionBox(const std::string& Caption, const std::string& Text);

    // The whole box as plain text, as Ctrl+C puts it on the clipboard.
    QString ClipboardText() const;
    // Keeps the box above Window and with it (the window system's transient-for).
    void SetTransientFor(QWidget* Window);
    // The read-only view that shows the message.
    QPlainTextEdit* MessageView() const { return FView; }
    // The first show centres the box on the window it is transient for.
    void setVisible(bool Visible) override;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void FitMessageView();

    QString FText;
    QPlainTextEdit* FView;
    bool FShownBefore = false;
};
