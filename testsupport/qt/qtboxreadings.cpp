// What the Qt driver reads of the error box while it is open.

#include "detail/qtwindowdriver.h"

#include "detail/widgets.h"
#include "windowfixture.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>

#include <gtest/gtest.h>

#include <utility>

bool TWindowDriver::BoxOpen() const
{
    return ReadOnGuiThread([] { return OpenBox() != nullptr; });
}

// Its texts are those of its labels shown and of the view that shows its message.
TBoxRead TWindowDriver::ReadBox() const
{
    return ReadOnGuiThread([] {
        TBoxRead Read;
        QMessageBox* Box = OpenBox();
        if (!Box)
            return Read;
        const TBoxSeen Seen = ReadTheBox(*Box);
        Read.Caption = Utf8(Seen.Title);
        for (const QString& Label : Seen.LabelTexts)
            Read.Texts.push_back(Utf8(Label));
        const QPlainTextEdit* View = ErrorBoxMessageView(Box);
        if (View && View->isVisibleTo(Box))
            Read.Texts.push_back(Utf8(Seen.Shown));
        for (const QString& Button : Seen.Buttons)
            Read.Buttons.push_back(Utf8(Button));
        Read.Frame = RectOf(Seen.Frame);
        return Read;
    });
}

// The message stands whole in the box's view, which takes the place of the box's own label;
// it fits without scrolling and leaves no empty line under it, the box stays within the screen,
// and Ctrl+C copies the message. The box is a critical one of the application (not of the
// window) that blocks all of it, its text selectable.
void TWindowDriver::ExpectBoxShowsWhole(std::string_view Message) const
{
    const auto [Seen, Screen] = ReadOnGuiThread([] {
        QMessageBox* Box = OpenBox();
        const QRect Available = QGuiApplication::primaryScreen()->availableGeometry();
        return std::pair{Box ? ReadAndCopyTheBox(*Box) : TBoxSeen{}, Available};
    });
    EXPECT_EQ(Utf8(Seen.Text), Message);
    EXPECT_EQ(Utf8(Seen.Shown), Message);
    // Qt has no public way to the box's own label: a Qt whose box is built otherwise fails here.
    EXPECT_TRUE(Seen.ViewInLayout) << "the message view is not in the box: its label not found";
    EXPECT_TRUE(Seen.LabelTexts.isEmpty()) << Utf8(Seen.LabelTexts.join(" | "));
    EXPECT_EQ(Seen.ScrollRange, 0);
    EXPECT_GE(Seen.SpaceUnderText, 0);
    EXPECT_LT(Seen.SpaceUnderText, Seen.LastLineHeight / 2) << "pixels under the text";
    EXPECT_TRUE(Screen.contains(Seen.Frame)) << "the box is not within the screen";
    EXPECT_TRUE(Seen.Copied.contains("\n" + QtText(Message) + "\n")) << Utf8(Seen.Copied);
    EXPECT_EQ(Seen.Icon, QMessageBox::Critical);
    EXPECT_FALSE(Seen.Owned);
    EXPECT_TRUE(Seen.ApplicationModal);
    EXPECT_TRUE(Seen.TextSelectable);
}
