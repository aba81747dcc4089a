// The window driver on Qt: the real TForm1 of this process, given QTest's key and mouse events
// at the focused widget, and read from its widgets, all on the event loop's thread.

#include "guithread.h"
#include "windowdriver.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <utility>

using namespace WindowCases;

namespace {

std::string Utf8(const QString& Text)
{
    return Text.toStdString();
}

TRect RectOf(const QRect& Rect)
{
    return {Rect.x(), Rect.y(), Rect.width(), Rect.height()};
}

// The option a name "option K" gives, if it is one.
std::optional<int> OptionNamed(std::string_view Name)
{
    constexpr std::string_view Prefix = "option ";
    if (!Name.starts_with(Prefix) || Name.size() != Prefix.size() + 1)
        return std::nullopt;
    const char Digit = Name.back();
    if (Digit < '0' || Digit >= '0' + static_cast<int>(OptionCaptions.size()))
        return std::nullopt;
    return Digit - '0';
}

QWidget* Named(const TForm1& W, std::string_view Name)
{
    if (const std::optional<int> Option = OptionNamed(Name))
        return OptionButton(*W.RG, *Option);
    if (Name == "Label1")
        return WidgetOf(*W.Label1);
    if (Name == "L1 caption")
        return EditLabel(*W.L1);
    if (Name == "L2 caption")
        return EditLabel(*W.L2);
    return ControlNamed(W, Name);
}

// The error box, once it is open and active, ready for the user's keys.
QMessageBox* OpenBox()
{
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return Box && Box->isVisible() && QApplication::activeWindow() == Box ? Box : nullptr;
}

// Where a key goes: the focused widget, else the active window's.
QWidget* KeyTarget(const TForm1& W)
{
    if (QWidget* Focused = QApplication::focusWidget())
        return Focused;
    if (QWidget* Active = QApplication::activeWindow())
        return Active;
    return WindowOf(W);
}

QString QtAccessibleText(QWidget* Control, QAccessible::Text What)
{
    QAccessibleInterface* Read = QAccessible::queryAccessibleInterface(Control);
    return Read ? Read->text(What) : QStringLiteral("(no accessible object)");
}

// The box's reading with what Ctrl+C copies of it.
TBoxSeen ReadAndCopy(QMessageBox& Box)
{
    TBoxSeen Seen = ReadTheBox(Box);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    Seen.Copied = QGuiApplication::clipboard()->text();
    return Seen;
}

int FocusedOptionOf(const TForm1& W)
{
    for (int K = 0; K < static_cast<int>(OptionCaptions.size()); ++K) {
        if (QApplication::focusWidget() == OptionButton(*W.RG, K))
            return K;
    }
    return -1;
}

int CheckedOptionOf(const TForm1& W)
{
    for (int K = 0; K < static_cast<int>(OptionCaptions.size()); ++K) {
        if (OptionButton(*W.RG, K)->isChecked())
            return K;
    }
    return -1;
}

class TQtWindowDriver final : public TWindowDriver
{
private:
    std::unique_ptr<TForm1> FForm;
    int FRunning = 0; // inputs being handled, on the event loop's thread

    static void Keys(TForm1& W, Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(KeyTarget(W), Key, Modifiers);
    }
    template <class TInput> void Input(TInput Given)
    {
        InputOnGuiThread([this, Given] {
            ++FRunning;
            Given(*FForm);
            --FRunning;
        });
    }
    template <class TReading> auto Read(const TReading& Reading) const
    {
        return ReadOnGuiThread([this, &Reading] { return Reading(*FForm); });
    }
    std::string Accessible(std::string_view Control, QAccessible::Text What) const
    {
        return Read([Control, What](const TForm1& W) {
            return Utf8(QtAccessibleText(Named(W, Control), What));
        });
    }

public:
    TQtWindowDriver()
    {
        OnGuiThread([this] { FForm = ShowFreshWindow(); });
    }
    ~TQtWindowDriver() override;

    void Press(TKey Key, TModifier Modifier) override;
    void Press(TArrow Key) override
    {
        Input([Key](TForm1& W) { Keys(W, QtKey(Key)); });
    }
    void PressWithControl(char Letter) override
    {
        Input([Letter](TForm1& W) { Keys(W, Qt::Key(Letter), Qt::ControlModifier); });
    }
    void Type(std::string_view Text) override
    {
        Input([Text = QtText(Text)](TForm1& W) { QTest::keyClicks(KeyTarget(W), Text); });
    }
    void Click(std::string_view Control, TPoint At) override
    {
        Input([Control = std::string(Control), At](TForm1& W) {
            QTest::mouseClick(Named(W, Control), Qt::LeftButton, Qt::NoModifier,
                              QPoint(At.Left, At.Top));
        });
    }
    void ClickCentre(std::string_view Control) override
    {
        Input([Control = std::string(Control)](TForm1& W) {
            QTest::mouseClick(Named(W, Control), Qt::LeftButton);
        });
    }
    void SetText(std::string_view Field, std::string_view Text) override
    {
        Input([Field = std::string(Field), Text = QtText(Text)](TForm1& W) {
            qobject_cast<QLineEdit*>(ControlNamed(W, Field))->setText(Text);
        });
    }

    void AfterEarlierInput() override
    {
        OnGuiThread([] {});
    }
    bool WaitUntil(const std::function<bool()>& Condition, double Seconds) override;

    std::string FocusName() const override;
    int FocusedOption() const override;
    int SelectedOption() const override;
    std::string Text(std::string_view Control) const override;
    std::string_view LineEnd() const override { return "\n"; }
    std::string Caption() const override
    {
        return Read([](const TForm1& W) { return Utf8(WindowOf(W)->windowTitle()); });
    }
    std::string ProgramFile() const override
    {
        return ReadOnGuiThread([] { return Utf8(QCoreApplication::applicationFilePath()); });
    }

    TRect Place(std::string_view Control) const override;
    TRect ClientArea() const override
    {
        return Read([](const TForm1& W) { return RectOf(WindowOf(W)->rect()); });
    }
    TRect Frame() const override
    {
        return Read([](const TForm1& W) { return RectOf(WindowOf(W)->frameGeometry()); });
    }
    TRect Desktop() const override
    {
        return ReadOnGuiThread(
            [] { return RectOf(QGuiApplication::primaryScreen()->virtualGeometry()); });
    }
    bool Visible() const override
    {
        return Read([](const TForm1& W) { return WindowOf(W)->isVisible(); });
    }
    bool TakesInput() const override
    {
        return Read([](const TForm1& W) {
            return !QApplication::activeModalWidget() &&
                   QApplication::activeWindow() == WindowOf(W);
        });
    }

    std::string AccessibleName(std::string_view Control) const override
    {
        return Accessible(Control, QAccessible::Name);
    }
    std::string AccessibleDescription(std::string_view Control) const override
    {
        return Accessible(Control, QAccessible::Description);
    }

    std::string ClipboardText() const override
    {
        return ReadOnGuiThread([] { return Utf8(QGuiApplication::clipboard()->text()); });
    }
    void SetClipboardText(std::string_view Text) override
    {
        OnGuiThread([&Text] { QGuiApplication::clipboard()->setText(QtText(Text)); });
    }

    bool BoxOpen() const override
    {
        return ReadOnGuiThread([] { return OpenBox() != nullptr; });
    }
    TBoxRead ReadBox() const override;
    void ExpectBoxShowsWhole(std::string_view Message) const override;

    TWindowLimits Limits() const override { return {}; }
};

// A box left open by a failed test is closed first, and the window goes only once no input is
// being handled: the click that opened the box is still running until the box has closed.
TQtWindowDriver::~TQtWindowDriver()
{
    AfterEarlierInput();
    while (ReadOnGuiThread([this] {
        if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            Box->reject();
        return FRunning > 0;
    }))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    OnGuiThread([this] { FForm.reset(); });
}

void TQtWindowDriver::Press(TKey Key, TModifier Modifier)
{
    const bool Backwards = Key == TKey::Tab && Modifier == TModifier::Shift;
    const Qt::Key Pressed = Backwards ? Qt::Key_Backtab : QtKey(Key);
    const Qt::KeyboardModifiers Held = Modifier == TModifier::Shift     ? Qt::ShiftModifier
                                       : Modifier == TModifier::Control ? Qt::ControlModifier
                                                                        : Qt::NoModifier;
    Input([Pressed, Held](TForm1& W) { Keys(W, Pressed, Held); });
}

bool TQtWindowDriver::WaitUntil(const std::function<bool()>& Condition, double Seconds)
{
    const auto End = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
    while (!Condition()) {
        if (std::chrono::steady_clock::now() > End)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::string TQtWindowDriver::FocusName() const
{
    return Read([](const TForm1& W) -> std::string {
        QWidget* Focused = QApplication::focusWidget();
        if (!Focused)
            return "";
        if (FocusedOptionOf(W) >= 0)
            return "RG";
        for (const char* Name : {"L1", "L2", "Button1", "Memo1"}) {
            if (Focused == ControlNamed(W, Name))
                return Name;
        }
        return "";
    });
}

int TQtWindowDriver::FocusedOption() const
{
    return Read([](const TForm1& W) { return FocusedOptionOf(W); });
}

// The option checked on the screen, which the window layer must hold as its item index too.
int TQtWindowDriver::SelectedOption() const
{
    const auto [Checked, ItemIndex] = Read([](const TForm1& W) {
        return std::pair{CheckedOptionOf(W), W.RG->ItemIndex()};
    });
    EXPECT_EQ(ItemIndex, Checked) << "the group's item index is not the option checked";
    return Checked;
}

// A field's text as it shows it, which the window layer must read the same.
std::string TQtWindowDriver::Text(std::string_view Control) const
{
    if (Control == "L1" || Control == "L2") {
        const auto [Shown, Held] = Read([Control](const TForm1& W) {
            const TLabeledEdit& Field = Control == "L1" ? *W.L1 : *W.L2;
            return std::pair{Utf8(WidgetOf(Field)->text()), Field.Text()};
        });
        EXPECT_EQ(Held, Shown) << Control << " holds another text than it shows";
        return Shown;
    }
    return Read([Control](const TForm1& W) {
        QWidget* Widget = Named(W, Control);
        if (const auto* List = qobject_cast<QPlainTextEdit*>(Widget))
            return Utf8(List->toPlainText());
        if (const auto* Group = qobject_cast<QGroupBox*>(Widget))
            return Utf8(Group->title());
        if (const auto* Button = qobject_cast<QAbstractButton*>(Widget))
            return Utf8(Button->text());
        if (const auto* Label = qobject_cast<QLabel*>(Widget))
            return Utf8(Label->text());
        qFatal("%s shows no text", std::string(Control).c_str());
    });
}

TRect TQtWindowDriver::Place(std::string_view Control) const
{
    return Read([Control](const TForm1& W) {
        const QWidget* Widget = Named(W, Control);
        return TRect{Widget->mapTo(WindowOf(W), QPoint()).x(),
                     Widget->mapTo(WindowOf(W), QPoint()).y(), Widget->width(), Widget->height()};
    });
}

TBoxRead TQtWindowDriver::ReadBox() const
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
// it fits without scrolling and leaves no empty line under it, and Ctrl+C copies it.
void TQtWindowDriver::ExpectBoxShowsWhole(std::string_view Message) const
{
    const auto [Seen, Screen] = ReadOnGuiThread([] {
        QMessageBox* Box = OpenBox();
        const QRect Available = QGuiApplication::primaryScreen()->availableGeometry();
        return std::pair{Box ? ReadAndCopy(*Box) : TBoxSeen{}, Available};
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
}

} // namespace

std::unique_ptr<TWindowDriver> StartWindow()
{
    return std::make_unique<TQtWindowDriver>();
}
