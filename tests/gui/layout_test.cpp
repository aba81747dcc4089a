#include "windowfixture.h"
#include "windowlayout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

// What only Qt tells of the window's layout: the captions' sizes and buddies, the group's frame
// as drawn, the fixed frame's flags, the icon's sizes, the fonts, and where the window shows.
class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void CaptionsStandAboveTheirFields();
    void CaptionsFollowTheirFields();
    void GroupFrameRunsThroughTheCaption();
    void WindowIsFixedSizeWithMinimiseAndCloseOnly();
    void OnlyTheFirstShowCentres();
    void CentringStopsAtTheDesktopCorner();
    void ControlsTakeTheWindowFontAndTheApplicationKeepsItsOwn();
};

namespace {

// Gives the size a label needs to hold its text exactly, measured in the font the widget really
// uses, so the caption checks do not depend on fixed widths.
QSize TextSize(const QWidget& W, const QString& Text)
{
    return QFontMetrics(W.font()).size(Qt::TextSingleLine, Text);
}

} // namespace

void LayoutTest::CaptionsStandAboveTheirFields()
{
    const auto W = ShowFreshWindow();
    QCOMPARE(W->TextHeight(), 13);
    const WindowCases::TLayout Design = LayoutAt(13);
    QWidget* Window = WindowOf(*W);
    QCOMPARE(EditLabel(*W->L1)->geometry(),
             QRect(QPoint(Design.L1.Left, Design.FieldCaptionTop), TextSize(*Window, "L1")));
    QCOMPARE(EditLabel(*W->L2)->geometry(),
             QRect(QPoint(Design.L2.Left, Design.FieldCaptionTop), TextSize(*Window, "L2")));
    QCOMPARE(EditLabel(*W->L1)->height(), 13);
    QLabel* Label1 = WidgetOf(*W->Label1);
    QCOMPARE(Label1->geometry(), QRect(QPoint(Design.Label1.Left, Design.Label1.Top),
                                       TextSize(*Window, Label1->text())));
    QCOMPARE(Label1->text(), QtText(WindowCases::ResultCaption));
    QCOMPARE(EditLabel(*W->L1)->buddy(), WidgetOf(*W->L1));
    QCOMPARE(EditLabel(*W->L2)->buddy(), WidgetOf(*W->L2));
    QCOMPARE(Label1->buddy(), WidgetOf(*W->Memo1));
}

void LayoutTest::CaptionsFollowTheirFields()
{
    const auto W = ShowFreshWindow();
    QLineEdit* L1 = WidgetOf(*W->L1);
    L1->setGeometry(50, 150, 90, 30);
    // The caption's top is the field's top less a gap of 3 and the caption's height of 13: 150 - 3
    // - 13 = 134. The new width and height of the field play no part.
    QCOMPARE(EditLabel(*W->L1)->pos(), QPoint(50, 150 - 3 - 13));
    L1->move(60, 40);
    // A move without a resize must carry the caption along too: 40 - 3 - 13 = 24.
    QCOMPARE(EditLabel(*W->L1)->pos(), QPoint(60, 24));
}

// From a screenshot of the group: the frame's top line runs about half a text height below
// the group's top, broken by the caption, and every option cell lies inside the frame.
void LayoutTest::GroupFrameRunsThroughTheCaption()
{
    const auto W = ShowFreshWindow();
    QGroupBox* RG = WidgetOf(*W->RG);
    const QImage Group = WindowOf(*W)->grab(RG->geometry()).toImage();
    // The pixel in the middle stands for the background in all checks below, so nothing may be
    // drawn at that point.
    const QRgb Background = Group.pixel(Group.width() / 2, Group.height() / 2);
    // Walks down one column to the first pixel that is not background and gives its Y, or -1 if
    // there is none.
    const auto FirstLine = [&](int X) {
        for (int Y = 0; Y < Group.height(); ++Y) {
            if (Group.pixel(X, Y) != Background)
                return Y;
        }
        return -1;
    };
    // This column lies to the right of the caption and clear of the corner, so the first pixel
    // found there belongs to the frame's top line.
    const int Right = Group.width() - 20;
    const int Top = FirstLine(Right);
    // In whole numbers 13 / 2 is 6, so the line may lie at 4 to 7. The -1 for no line falls
    // outside that range and fails here.
    QVERIFY2(Top >= 13 / 2 - 2 && Top <= 13 / 2 + 1, qPrintable(QString::number(Top)));
    const QRgb Line = Group.pixel(Right, Top);
    // The caption is taken to start 8 pixels from the left and to be as wide as its text.
    const int CaptionEnd = 8 + RG->fontMetrics().horizontalAdvance(RG->title());
    int Broken = 0;
    for (int X = 0; X < Group.width(); ++X) {
        const bool UnderCaption = X >= 8 && X < CaptionEnd;
        // The two outermost columns on each side are left out because the corners may be drawn
        // differently; elsewhere outside the caption the line must have no gap.
        if (!UnderCaption && X > 1 && X < Group.width() - 2)
            QCOMPARE(Group.pixel(X, Top), Line);
        // Adds 1 for each column under the caption where the line's colour is missing.
        Broken += UnderCaption && Group.pixel(X, Top) != Line;
    }
    // More than half is enough, since a pixel of the text may have the line's colour: a caption 40
    // wide needs at least 21 such columns.
    QVERIFY2(Broken > (CaptionEnd - 8) / 2, "the caption must break the frame's top line");
    // Left, right and bottom lines hold the cells: first row at 14, last cell ending at 182, 60.
    QVERIFY(Group.pixel(0, 40) != Background);
    QVERIFY(Group.pixel(Group.width() - 1, 40) != Background);
    QVERIFY(Group.pixel(100, Group.height() - 1) != Background);
    QVERIFY(Top < OptionButton(*W->RG, 0)->y());
    // The rectangle leaves out the frame's own pixels: it begins one pixel in from the left and
    // just below the top line, and ends one pixel short of the right and bottom edges.
    for (int K = 0; K < 4; ++K)
        QVERIFY(QRect(1, Top + 1, Group.width() - 2, Group.height() - Top - 2)
                    .contains(OptionButton(*W->RG, K)->geometry()));
}

void LayoutTest::WindowIsFixedSizeWithMinimiseAndCloseOnly()
{
    const auto W = ShowFreshWindow();
    QWidget* Window = WindowOf(*W);
    QCOMPARE(Window->minimumSize(), Window->maximumSize());
    const Qt::WindowFlags Flags = Window->windowFlags();
    QVERIFY(!(Flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(Flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(Flags & Qt::WindowCloseButtonHint);
    QCOMPARE(Window->font().pixelSize(), 11);
    QVERIFY(Window->autoFillBackground());
    QCOMPARE(Window->backgroundRole(), QPalette::Button);
    QCOMPARE(WidgetOf(*W->Memo1)->palette().color(QPalette::Base),
             Window->palette().color(QPalette::Base));
    QVERIFY(!Window->windowIcon().isNull());
    // The 32 x 32 picture, and the sizes desktops show besides, enlarged pixel by pixel where
    // the size is a multiple of it; the largest two come once the window has been drawn.
    const auto IconSizes = [Window] {
        QList<QSize> Sizes = Window->windowIcon().availableSizes();
        std::sort(Sizes.begin(), Sizes.end(),
                  [](QSize A, QSize B) { return A.width() < B.width(); });
        return Sizes;
    };
    const QList<QSize> Expected{{16, 16}, {24, 24},   {32, 32},  {48, 48},
                                {64, 64}, {128, 128}, {256, 256}};
    static_cast<void>(QTest::qWaitFor([&] { return IconSizes() == Expected; }));
    QCOMPARE(IconSizes(), Expected);
    const QImage Picture = Window->windowIcon().pixmap(32).toImage();
    const QImage Enlarged = Window->windowIcon().pixmap(128).toImage();
    for (int Y = 0; Y < 32; ++Y)
        for (int X = 0; X < 32; ++X)
            QCOMPARE(Enlarged.pixel(4 * X + 3, 4 * Y + 1), Picture.pixel(X, Y));
}

// The program centres the window at its first show only: a moved window stays where it was put.
void LayoutTest::OnlyTheFirstShowCentres()
{
    const auto W = ShowFreshWindow();
    QWidget* Window = WindowOf(*W);
    const QRect Desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    Window->hide();
    Window->move(Desktop.topLeft() + QPoint(5, 7));
    Window->show();
    QCOMPARE(Window->frameGeometry().topLeft(), Desktop.topLeft() + QPoint(5, 7));
}

// A window larger than the desktop is put at the desktop's top-left corner, not beyond it.
void LayoutTest::CentringStopsAtTheDesktopCorner()
{
    const QRect Desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // With 100 pixels more than the desktop, plain centring would give a left edge of -50 or less.
    // Only the width is too large, so the top must still be centred: each direction is limited on
    // its own.
    TForm Wide({.Caption = "wide",
                .ClientWidth = Desktop.width() + 100,
                .ClientHeight = 50,
                .FontName = "MS Sans Serif",
                .FontPixelHeight = 11,
                .DesignTextHeight = 13});
    QWidget* Window = WindowOf(Wide);
    Window->show();
    QVERIFY(QTest::qWaitForWindowExposed(Window));
    QCOMPARE(Window->frameGeometry().left(), Desktop.left());
    QCOMPARE(Window->frameGeometry().top() - Desktop.top(),
             (Desktop.height() - Window->frameGeometry().height()) / 2);
}

// The controls are built with the window's font as the application's for a moment; afterwards
// the application's font, which the error box and the context menus use, is the one it had.
void LayoutTest::ControlsTakeTheWindowFontAndTheApplicationKeepsItsOwn()
{
    const QFont Before = QGuiApplication::font();
    const auto W = ShowFreshWindow();
    const QFont WindowFont = WindowOf(*W)->font();
    QCOMPARE(QGuiApplication::font(), Before);
    // If both fonts were equal, the checks before and after this one would prove nothing.
    QVERIFY(WindowFont != Before);
    for (const char* Name : {"L1", "L2", "Memo1", "RG", "Button1"})
        QCOMPARE(ControlNamed(*W, Name)->font(), WindowFont);
    // A text document has a default font of its own, which lays out the lines, so it is checked
    // apart from the widget's font.
    QCOMPARE(WidgetOf(*W->Memo1)->document()->defaultFont(), WindowFont);
}

NODNOK_WINDOW_TEST_MAIN(LayoutTest)
#include "layout_test.moc"
