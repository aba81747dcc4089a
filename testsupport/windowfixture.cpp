/*
 * Shows a new TForm1 for each test, looks up its widgets by name, translates the shared test
 * cases' keys, rectangles and texts to Qt, and inspects message boxes. A modal box holds up the
 * code that opened it, so the inspection is set up beforehand and runs from a timer inside the
 * box's own event loop. PressOkAndReadTheBox joins these steps: it arms the timer, clicks the
 * button, and reads, copies and closes the box before the click returns. CloseEveryBox instead
 * closes boxes unread, counting them.
 */
#include "windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

std::unique_ptr<TForm1> ShowFreshWindow()
{
    auto Window = std::make_unique<TForm1>();
    QWidget* Shown = WindowOf(*Window);
    Shown->show();
    Shown->activateWindow();
    // Simulated keys need an active window with a focus widget, so a window that stays inactive
    // ends the whole run rather than one test.
    if (!QTest::qWaitForWindowActive(Shown))
        qFatal("the main window did not become active");
    return Window;
}

void TWindowTest::init()
{
    W = ShowFreshWindow();
}

void TWindowTest::cleanup()
{
    // Destroys the window after each test, so that no state reaches the next one.
    W.reset();
}

QWidget* ControlNamed(const TForm1& W, std::string_view Name)
{
    const std::pair<std::string_view, QWidget*> Controls[] = {{"RG", WidgetOf(*W.RG)},
                                                              {"L1", WidgetOf(*W.L1)},
                                                              {"L2", WidgetOf(*W.L2)},
                                                              {"Button1", WidgetOf(*W.Button1)},
                                                              {"Memo1", WidgetOf(*W.Memo1)}};
    for (const auto& [ControlName, Widget] : Controls) {
        if (Name == ControlName)
            return Widget;
    }
    qFatal("no control named %.*s", static_cast<int>(Name.size()), Name.data());
}

QWidget* FocusTargetNamed(const TForm1& W, std::string_view Name)
{
    // Within the group the keyboard focus sits on an option button, not on the group itself, so
    // "RG" stands for the selected option here.
    return Name == "RG" ? OptionButton(*W.RG, W.RG->ItemIndex()) : ControlNamed(W, Name);
}

Qt::Key QtKey(WindowCases::TKey Key)
{
    switch (Key) {
    case WindowCases::TKey::Enter:
        return Qt::Key_Return;
    case WindowCases::TKey::KeypadEnter:
        return Qt::Key_Enter;
    case WindowCases::TKey::Space:
        return Qt::Key_Space;
    case WindowCases::TKey::Escape:
        return Qt::Key_Escape;
    case WindowCases::TKey::Tab:
        return Qt::Key_Tab;
    case WindowCases::TKey::Backspace:
        return Qt::Key_Backspace;
    case WindowCases::TKey::Delete:
        return Qt::Key_Delete;
    }
    qFatal("no such key");
}

Qt::Key QtKey(WindowCases::TArrow Key)
{
    switch (Key) {
    case WindowCases::TArrow::Up:
        return Qt::Key_Up;
    case WindowCases::TArrow::Down:
        return Qt::Key_Down;
    case WindowCases::TArrow::Left:
        return Qt::Key_Left;
    case WindowCases::TArrow::Right:
        return Qt::Key_Right;
    }
    qFatal("no such arrow key");
}

QRect QtRect(const TRect& Rect)
{
    return {Rect.Left, Rect.Top, Rect.Width, Rect.Height};
}

QString QtText(std::string_view Text)
{
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// Must be called before the action that opens the box. It returns at once; Inspect runs later, a
// single time, from whichever event loop is then turning.
void WhenModalBoxOpens(std::function<void(QWidget* Box)> Inspect)
{
    auto* Poll = new QTimer;
    QObject::connect(Poll, &QTimer::timeout, [Poll, Inspect] {
        QWidget* Box = QApplication::activeModalWidget();
        // Being modal is not enough: until the box is also the active window, keys sent by Inspect
        // might not reach it.
        if (Box && QApplication::activeWindow() == Box) {
            // Stopped before Inspect runs, because Inspect may process events and a further
            // timeout would enter it again. The timer is deleted later, as its own signal is still
            // being delivered.
            Poll->stop();
            Poll->deleteLater();
            Inspect(Box);
        }
    });
    Poll->start(10);
}

TBoxSeen ReadTheBox(QMessageBox& Box)
{
    TBoxSeen Seen;
    Seen.Text = Box.text();
    Seen.Title = Box.windowTitle();
    Seen.Icon = Box.icon();
    for (QAbstractButton* Button : Box.buttons())
        Seen.Buttons << Button->text();
    Seen.Frame = Box.frameGeometry();
    Seen.Owned = Box.parentWidget() != nullptr;
    Seen.ApplicationModal = Box.windowModality() == Qt::ApplicationModal;
    Seen.TextSelectable = Box.textInteractionFlags() & Qt::TextSelectableByMouse;
    // Without such a view the fields filled below keep the values they have in a new TBoxSeen.
    if (const QPlainTextEdit* View = ErrorBoxMessageView(&Box)) {
        Seen.Shown = View->toPlainText();
        Seen.ScrollBarVisible = View->verticalScrollBar()->isVisible();
        Seen.ScrollRange = View->verticalScrollBar()->maximum();
        // A separate cursor on the document, so the view's own cursor and selection stay as they
        // are.
        QTextCursor End(View->document());
        End.movePosition(QTextCursor::End);
        const QRect LastLine = View->cursorRect(End);
        // QRect::bottom() is the last row inside the rectangle, hence the - 1: a viewport 100 high
        // whose last line ends at row 95 has 100 - 1 - 95 = 4 free rows. A negative result means
        // that the text runs below the visible part.
        Seen.SpaceUnderText = View->viewport()->height() - 1 - LastLine.bottom();
        Seen.LastLineHeight = LastLine.height();
        // indexOf gives -1 for a widget that the layout does not hold.
        Seen.ViewInLayout = View->isVisibleTo(&Box) && Box.layout()->indexOf(View) >= 0;
    }
    for (const QLabel* Label : Box.findChildren<QLabel*>()) {
        if (Label->isVisibleTo(&Box) && !Label->text().isEmpty())
            Seen.LabelTexts << Label->text();
    }
    return Seen;
}

TBoxSeen ReadAndCopyTheBox(QMessageBox& Box)
{
    TBoxSeen Seen = ReadTheBox(Box);
    // Cleared first, so that text found afterwards comes from this Ctrl+C and an empty Copied
    // means that nothing was copied.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    Seen.Copied = QGuiApplication::clipboard()->text();
    return Seen;
}

TBoxSeen PressOkAndReadTheBox(TForm1& W, TCloseBy Close)
{
    TBoxSeen Seen;
    // Seen is captured by reference and filled while the click below is still running, which
    // relies on the click not returning until the box is closed.
    WhenModalBoxOpens([&Seen, Close](QWidget* Widget) {
        auto* Box = qobject_cast<QMessageBox*>(Widget);
        if (!Box)
            qFatal("the modal window is not a message box");
        // The reading has to come before the key or click that closes the box.
        Seen = ReadAndCopyTheBox(*Box);
        if (Close == TCloseBy::Enter)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
        Seen.VisibleAfterClose = Box->isVisible();
    });
    QTest::mouseClick(WidgetOf(*W.Button1), Qt::LeftButton);
    return Seen;
}

CloseEveryBox::CloseEveryBox()
{
    // Installed on the application, the filter sees the events of all objects in its thread, so
    // boxes need not be known in advance. It stays in place for the lifetime of this object.
    qApp->installEventFilter(this);
}

CloseEveryBox::~CloseEveryBox()
{
    qApp->removeEventFilter(this);
}

bool CloseEveryBox::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::Show && qobject_cast<QMessageBox*>(Watched)) {
        ++Closed;
        LastShown = std::chrono::steady_clock::now();
        // The close is queued because the box is still handling its show event; it runs once
        // control is back in the event loop.
        QMetaObject::invokeMethod(static_cast<QWidget*>(Watched), &QWidget::close,
                                  Qt::QueuedConnection);
    }
    // The event is passed on, so the box is shown as usual before it closes.
    return false;
}

// The resident memory of this process as Linux reports it, or -1 where the file or its VmRSS line
// is absent. From "VmRSS:   1234 kB" the first 6 characters are cut, the rest is trimmed to "1234
// kB", and the part before the space gives 1234.
long ResidentKiB()
{
    QFile Status("/proc/self/status");
    if (!Status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& Line : Status.readAll().split('\n')) {
        if (Line.startsWith("VmRSS:"))
            return Line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}
