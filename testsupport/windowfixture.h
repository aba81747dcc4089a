#pragma once

// The main window as the Qt window tests, timings and tools meet it: shown fresh, active and
// focused as a user finds it at start, its controls' widgets found by name, its error box read.

#include "qtcontrols.h"
#include "unit1.h"
#include "windowcases.h"

#include <QMessageBox>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

std::unique_ptr<TForm1> ShowFreshWindow();

// A Qt Test class whose every test starts from a fresh main window W, shown and active.
class TWindowTest : public QObject
{
    Q_OBJECT

protected:
    std::unique_ptr<TForm1> W;

private slots:
    void init();
    void cleanup();
};

// The widget of the control that WindowCases names ("RG", "L1", "L2", "Button1", "Memo1").
QWidget* ControlNamed(const TForm1& W, std::string_view Name);
// The widget that takes the focus for the control named: for "RG", its selected option.
QWidget* FocusTargetNamed(const TForm1& W, std::string_view Name);

Qt::Key QtKey(WindowCases::TKey Key);
Qt::Key QtKey(WindowCases::TArrow Key);
QRect QtRect(const TRect& Rect);
QString QtText(std::string_view Text);
// The list's text for these lines, as the result list holds it.
template <class TLines> QString QtLines(const TLines& Lines)
{
    return QtText(WindowCases::TextOfLines(Lines, "\n"));
}

// Runs Inspect on the modal box as soon as it is open and active (while something else
// blocks in its event loop), then lets Inspect close it.
void WhenModalBoxOpens(std::function<void(QWidget* Box)> Inspect);

// What the error box showed when it opened, what Ctrl+C put on the clipboard, and whether it
// was gone after it was closed.
struct TBoxSeen
{
    QString Text;
    QString Shown; // by its message view
    QString Title;
    QString Copied;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
    QRect Frame;
    bool Owned = true;
    bool ApplicationModal = false;
    bool TextSelectable = false;
    bool ScrollBarVisible = false;
    int ScrollRange = -1;
    // Whether the message view stands in the box's layout, and the texts of the labels shown.
    bool ViewInLayout = false;
    QStringList LabelTexts;
    // Pixels of the message view below its last line of text, and that line's height.
    int SpaceUnderText = -1;
    int LastLineHeight = 0;
    bool VisibleAfterClose = true;
};

// What the open box shows (its Copied and VisibleAfterClose left as they are).
TBoxSeen ReadTheBox(QMessageBox& Box);
// What the open box shows, and what Ctrl+C on it puts on the clipboard.
TBoxSeen ReadAndCopyTheBox(QMessageBox& Box);

enum class TCloseBy
{
    Enter,
    ClickingOk,
};

// Clicks Ok on the window; reads the error box that opens, copies it and closes it.
TBoxSeen PressOkAndReadTheBox(TForm1& W, TCloseBy Close = TCloseBy::Enter);

// Closes every message box as soon as it is shown, as a user pressing Enter would, and
// notes when the last one appeared.
class CloseEveryBox : public QObject
{
public:
    CloseEveryBox();
    ~CloseEveryBox() override;

    int Closed = 0;
    std::chrono::steady_clock::time_point LastShown;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// Resident memory of this process in KiB, -1 where /proc does not tell.
long ResidentKiB();

// A test program for one test class, run under the program's own application object.
#define NODNOK_WINDOW_TEST_MAIN(TestClass)                                                         \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        TApplication Program(argc, argv);                                                          \
        Application->Initialize();                                                                 \
        TestClass Test;                                                                            \
        return QTest::qExec(&Test, argc, argv);                                                    \
    }
