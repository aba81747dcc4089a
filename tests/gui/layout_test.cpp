#include "windowfixture.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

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
    void GroupFrameRunsThroughTheCaption();
    void EverythingScalesWithTheTextHeight();
    void WindowIsFixedSizeWithMinimiseAndCloseOnly();
    void StartsCentredEmptyWithTheFirstOptionSelected();
    void CentringStopsAtTheDesktopCorner();
    void ControlsHaveAccessibleNames();
    void ControlsTakeTheWindowFontAndTheApplicationKeepsItsOwn();
};

namespace {

QWidget* ControlByName(TForm1& W, const QString& Name)
{
    const std::pair<const char*, QWidget*> Controls[] = {
        {"RG", W.RG}, {"L1", W.L1}, {"L2", W.L2}, {"Button1", W.Button1}, {"Memo1", W.Memo1}};
    for (const auto& [ControlName, Widget] : Controls) {
        if (Name == QLatin1String(ControlName))
            return Widget;
    }
    qFatal("no control named %s", qPrintable(Name));
}

QSize TextSize(const QWidget& W, const QString& Text)
{
    return QFontMetrics(W.font()).size(Qt::TextSingleLine, Text);
}

} // namespace

void LayoutTest::ControlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("RG") << "RG" << QRect(8, 24, 185, 65);
    QTest::newRow("L1") << "L1" << QRect(200, 32, 73, 21);
    QTest::newRow("L2") << "L2" << QRect(280, 32, 73, 21);
    QTest::newRow("Button1") << "Button1" << QRect(200, 64, 75, 25);
    QTest::newRow("Memo1") << "Memo1" << QRect(8, 120, 185, 105);
}

void LayoutTest::ControlsStandWhereDesigned()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    const auto W = ShowFreshWindow();
    QCOMPARE(W->TextHeight(), 13);
    QCOMPARE(W->size(), QSize(406, 239));
    QCOMPARE(ControlByName(*W, control)->geometry(), geometry);
}

void LayoutTest::CaptionsStandAboveTheirFields()
{
    const auto W = ShowFreshWindow();
    QCOMPARE(W->L1->EditLabel()->geometry(), QRect(QPoint(200, 16), TextSize(*W, "L1")));
    QCOMPARE(W->L2->EditLabel()->geometry(), QRect(QPoint(280, 16), TextSize(*W, "L2")));
    QCOMPARE(W->L1->EditLabel()->height(), 13);
    QCOMPARE(W->Label1->geometry(), QRect(QPoint(8, 104), TextSize(*W, W->Label1->text())));
    QCOMPARE(W->Label1->text(), QStringLiteral("Результат:"));
    QCOMPARE(W->L1->EditLabel()->buddy(), W->L1);
    QCOMPARE(W->L2->EditLabel()->buddy(), W->L2);
}

void LayoutTest::CaptionsFollowTheirFields()
{
    const auto W = ShowFreshWindow();
    W->L1->setGeometry(50, 150, 90, 30);
    QCOMPARE(W->L1->EditLabel()->pos(), QPoint(50, 150 - 3 - 13));
    W->L1->move(60, 40);
    QCOMPARE(W->L1->EditLabel()->pos(), QPoint(60, 24));
}

void LayoutTest::OptionsFollowTheColumnRule()
{
    const auto W = ShowFreshWindow();
    const QRect Expected[] = {{8, 14, 87, 23}, {8, 37, 87, 23}, {95, 14, 87, 23}, {95, 37, 87, 23}};
    const char* Captions[] = {"Ничего", "НОД", "НОК", "НОД + НОК"};
    for (int K = 0; K < 4; ++K) {
        QCOMPARE(W->RG->Button(K)->text(), QString::fromUtf8(Captions[K]));
        QCOMPARE(W->RG->Button(K)->geometry(), Expected[K]);
    }
    QCOMPARE(W->RG->title(), QStringLiteral("Опция"));
}

// From a screenshot of the group: the frame's top line runs about half a text height below
// the group's top, broken by the caption, and every option cell lies inside the frame.
void LayoutTest::GroupFrameRunsThroughTheCaption()
{
    const auto W = ShowFreshWindow();
    const QImage Group = W->grab(W->RG->geometry()).toImage();
    const QRgb Background = Group.pixel(Group.width() / 2, Group.height() / 2);
    const auto FirstLine = [&](int X) {
        for (int Y = 0; Y < Group.height(); ++Y) {
            if (Group.pixel(X, Y) != Background)
                return Y;
        }
        return -1;
    };
    const int Right = Group.width() - 20;
    const int Top = FirstLine(Right);
    QVERIFY2(Top >= 13 / 2 - 2 && Top <= 13 / 2 + 1, qPrintable(QString::number(Top)));
    const QRgb Line = Group.pixel(Right, Top);
    const int CaptionEnd = 8 + W->RG->fontMetrics().horizontalAdvance(W->RG->title());
    int Broken = 0;
    for (int X = 0; X < Group.width(); ++X) {
        const bool UnderCaption = X >= 8 && X < CaptionEnd;
        if (!UnderCaption && X > 1 && X < Group.width() - 2)
            QCOMPARE(Group.pixel(X, Top), Line);
        Broken += UnderCaption && Group.pixel(X, Top) != Line;
    }
    QVERIFY2(Broken > (CaptionEnd - 8) / 2, "the caption must break the frame's top line");
    // Left, right and bottom lines hold the cells: first row at 14, last cell ending at 182, 60.
    QVERIFY(Group.pixel(0, 40) != Background);
    QVERIFY(Group.pixel(Group.width() - 1, 40) != Background);
    QVERIFY(Group.pixel(100, Group.height() - 1) != Background);
    QVERIFY(Top < W->RG->Button(0)->y());
    for (int K = 0; K < 4; ++K)
        QVERIFY(QRect(1, Top + 1, Group.width() - 2, Group.height() - Top - 2)
                    .contains(W->RG->Button(K)->geometry()));
}

// Noto Sans Mono at 11 pixels measures 15, so everything grows by 15/13, rounded.
void LayoutTest::EverythingScalesWithTheTextHeight()
{
    QFont::insertSubstitution("MS Sans Serif", "Noto Sans Mono");
    const auto W = ShowFreshWindow();
    QFont::removeSubstitutions("MS Sans Serif");
    QVERIFY2(W->TextHeight() == 15, "needs the font Noto Sans Mono (Debian: fonts-noto-mono)");
    QCOMPARE(W->size(), QSize(468, 276));
    QCOMPARE(W->RG->geometry(), QRect(9, 28, 213, 75));
    QCOMPARE(W->L1->geometry(), QRect(231, 37, 84, 24));
    QCOMPARE(W->L2->geometry(), QRect(323, 37, 84, 24));
    QCOMPARE(W->Button1->geometry(), QRect(231, 74, 87, 29));
    QCOMPARE(W->Memo1->geometry(), QRect(9, 138, 213, 121));
    QCOMPARE(W->Label1->pos(), QPoint(9, 120));
    QCOMPARE(W->L1->EditLabel()->pos(), QPoint(231, 37 - 3 - 15));
    // (213 - 10) / 2 = 101 wide; (75 - 15 - 5) / 2 = 27 high, rows from 15 + 1.
    QCOMPARE(W->RG->Button(0)->geometry(), QRect(8, 16, 101, 27));
    QCOMPARE(W->RG->Button(3)->geometry(), QRect(109, 43, 101, 27));
}

void LayoutTest::WindowIsFixedSizeWithMinimiseAndCloseOnly()
{
    const auto W = ShowFreshWindow();
    QCOMPARE(W->windowTitle(), QStringLiteral("НОД и НОК"));
    QCOMPARE(W->minimumSize(), W->maximumSize());
    const Qt::WindowFlags Flags = W->windowFlags();
    QVERIFY(!(Flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(Flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(Flags & Qt::WindowCloseButtonHint);
    QCOMPARE(W->font().pixelSize(), 11);
    QVERIFY(W->autoFillBackground());
    QCOMPARE(W->backgroundRole(), QPalette::Button);
    QCOMPARE(W->Memo1->palette().color(QPalette::Base), W->palette().color(QPalette::Base));
    QVERIFY(!W->windowIcon().isNull());
    // The 32 x 32 picture, and the sizes desktops show besides, enlarged pixel by pixel where
    // the size is a multiple of it.
    QList<QSize> Sizes = W->windowIcon().availableSizes();
    std::sort(Sizes.begin(), Sizes.end(), [](QSize A, QSize B) { return A.width() < B.width(); });
    const QList<QSize> Expected{{16, 16}, {24, 24},   {32, 32},  {48, 48},
                                {64, 64}, {128, 128}, {256, 256}};
    QCOMPARE(Sizes, Expected);
    const QImage Picture = W->windowIcon().pixmap(32).toImage();
    const QImage Enlarged = W->windowIcon().pixmap(128).toImage();
    for (int Y = 0; Y < 32; ++Y)
        for (int X = 0; X < 32; ++X)
            QCOMPARE(Enlarged.pixel(4 * X + 3, 4 * Y + 1), Picture.pixel(X, Y));
}

void LayoutTest::StartsCentredEmptyWithTheFirstOptionSelected()
{
    const auto W = ShowFreshWindow();
    const QRect Desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QRect Frame = W->frameGeometry();
    QCOMPARE(Frame.left() - Desktop.left(), (Desktop.width() - Frame.width()) / 2);
    QCOMPARE(Frame.top() - Desktop.top(), (Desktop.height() - Frame.height()) / 2);
    QVERIFY(W->L1->text().isEmpty());
    QVERIFY(W->L2->text().isEmpty());
    QVERIFY(W->Memo1->toPlainText().isEmpty());
    QCOMPARE(W->RG->ItemIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), W->RG->Button(0));

    // Only the first show centres: a moved window stays where it was put.
    W->hide();
    W->move(Desktop.topLeft() + QPoint(5, 7));
    W->show();
    QCOMPARE(W->frameGeometry().topLeft(), Desktop.topLeft() + QPoint(5, 7));
}

// A window larger than the desktop is put at the desktop's top-left corner, not beyond it.
void LayoutTest::CentringStopsAtTheDesktopCorner()
{
    const QRect Desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    TForm Wide({.Caption = "wide",
                .ClientWidth = Desktop.width() + 100,
                .ClientHeight = 50,
                .FontName = "MS Sans Serif",
                .FontPixelHeight = 11,
                .DesignTextHeight = 13});
    Wide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Wide));
    QCOMPARE(Wide.frameGeometry().left(), Desktop.left());
    QCOMPARE(Wide.frameGeometry().top() - Desktop.top(),
             (Desktop.height() - Wide.frameGeometry().height()) / 2);
}

void LayoutTest::ControlsHaveAccessibleNames()
{
    const auto W = ShowFreshWindow();
    QCOMPARE(W->RG->accessibleName(), QStringLiteral("Опция"));
    QCOMPARE(W->RG->Button(3)->accessibleName(), QStringLiteral("НОД + НОК"));
    QCOMPARE(W->L1->accessibleName(), QStringLiteral("L1"));
    QCOMPARE(W->L2->accessibleName(), QStringLiteral("L2"));
    QCOMPARE(W->Button1->accessibleName(), QStringLiteral("Ok"));
    QCOMPARE(W->Memo1->accessibleName(), QStringLiteral("Результат:"));
}

// The controls are built with the window's font as the application's for a moment; afterwards
// the application's font, which the error box and the context menus use, is the one it had.
void LayoutTest::ControlsTakeTheWindowFontAndTheApplicationKeepsItsOwn()
{
    const QFont Before = QGuiApplication::font();
    const auto W = ShowFreshWindow();
    QCOMPARE(QGuiApplication::font(), Before);
    QVERIFY(W->font() != Before);
    for (const QWidget* Control : {static_cast<QWidget*>(W->L1), static_cast<QWidget*>(W->L2),
                                   static_cast<QWidget*>(W->Memo1), static_cast<QWidget*>(W->RG),
                                   static_cast<QWidget*>(W->Button1)})
        QCOMPARE(Control->font(), W->font());
    QCOMPARE(W->Memo1->document()->defaultFont(), W->font());
}

NODNOK_WINDOW_TEST_MAIN(LayoutTest)
#include "layout_test.moc"
