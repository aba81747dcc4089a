#include "exceptionbox.h"

#include "fixedwindow.h"
#include "windowrules.h"
#include "windowsystem.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Beyond this many characters without a blank the text is wrapped anywhere, not looked
// through for word ends (which takes a time growing with the square of the word's length).
constexpr qsizetype LongestWord = 1000;

QTextOption::WrapMode WrapModeFor(const QString& Text)
{
    qsizetype Run = 0;
    for (const QChar Character : Text) {
        Run = Character.isSpace() ? 0 : Run + 1;
        if (Run > LongestWord)
            return QTextOption::WrapAnywhere;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// A read-only, unfocusable text that looks like the box's own label but wraps anywhere and
// scrolls. It is filled when first shown, so that its text is laid out once, at its final size.
QPlainTextEdit* NewMessageView(QWidget* Box, const QString& Text)
{
    auto* View = new QPlainTextEdit(Box);
    View->setReadOnly(true);
    View->setTextInteractionFlags(Qt::TextSelectableByMouse);
    View->setFocusPolicy(Qt::NoFocus);
    View->setFrameShape(QFrame::NoFrame);
    View->viewport()->setAutoFillBackground(false);
    View->document()->setDocumentMargin(0);
    View->setWordWrapMode(WrapModeFor(Text));
    View->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return View;
}

// The height of the lines of the view's own document, laid out as the view draws them (at its
// width, in whichever fonts stand in for characters that its font lacks).
int LaidOutHeight(const QPlainTextEdit& View)
{
    const QTextDocument* Document = View.document();
    qreal Height = 0;
    for (QTextBlock Block = Document->begin(); Block.isValid(); Block = Block.next())
        Height += Document->documentLayout()->blockBoundingRect(Block).height();
    return static_cast<int>(std::ceil(Height));
}

// The box's own label of its text. Qt gives no way to it: it is the box's child that shows the
// box's text (the error box's tests fail where a Qt builds its box otherwise).
QLabel* TextLabel(const QMessageBox& Box)
{
    for (QLabel* Label : Box.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (Label->text() == Box.text())
            return Label;
    }
    return nullptr;
}

int WidestLine(const QString& Text, const QFontMetrics& Metrics)
{
    int Widest = 0;
    for (const QString& Line : Text.split(QLatin1Char('\n')))
        Widest = std::max(Widest, Metrics.horizontalAdvance(Line));
    return Widest;
}

} // namespace

TExceptionBox::TExceptionBox(const std::string& Caption, const std::string& Text)
    : QMessageBox(QMessageBox::Critical, QString::fromStdString(Caption), QString(),
                  QMessageBox::Ok),
      FText(QString::fromStdString(Text)), FView(NewMessageView(this, FText))
{
    setTextFormat(Qt::PlainText);
    setText(FText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The view takes the place of the box's own label, which cannot wrap a long word.
    QLabel* Label = TextLabel(*this);
    if (!Label)
        return;
    const std::unique_ptr<QLayoutItem> LabelItem(layout()->replaceWidget(Label, FView));
    if (LabelItem)
        Label->hide();
}

QString TExceptionBox::ClipboardText() const
{
    return QString::fromStdString(
        WindowRules::MessageBoxClipboardText(windowTitle().toStdString(), FText.toStdString(),
                                             button(QMessageBox::Ok)->text().toStdString(), "\n"));
}

void TExceptionBox::SetTransientFor(QWidget* Window)
{
    if (!Window)
        return;
    winId();
    windowHandle()->setTransientParent(Window->windowHandle());
}

void TExceptionBox::keyPressEvent(QKeyEvent* Event)
{
    if (Event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(ClipboardText());
        return;
    }
    QMessageBox::keyPressEvent(Event);
}

// Centred on the window it belongs to, or on the desktop without one.
void TExceptionBox::setVisible(bool Visible)
{
    if (!Visible || FShownBefore) {
        QMessageBox::setVisible(Visible);
        return;
    }
    FShownBefore = true;
    winId();
    ShowFirstTime(*this, windowHandle()->transientParent(),
                  [this] { QMessageBox::setVisible(true); });
}

void TExceptionBox::showEvent(QShowEvent* Event)
{
    FitMessageView();
    QMessageBox::showEvent(Event);
    KeepFixedSize(*this, false);
    if (windowTitle().isEmpty())
        WindowSystem::SetEmptyName(windowHandle());
}

// As wide as the text up to half the screen (500 pixels at most), then wrapped; as high as its
// lines up to two thirds of the screen, and scrolled beyond that.
void TExceptionBox::FitMessageView()
{
    const QRect Screen = screen()->availableGeometry();
    const QFontMetrics Metrics(FView->font());
    const int WrapWidth = std::min(Screen.width() / 2, 500);
    // A text of more characters than the wrap width has pixels is wider than that.
    const int Width =
        FText.size() > WrapWidth
            ? WrapWidth
            : std::min(WidestLine(FText, Metrics) + 2 * Metrics.averageCharWidth(), WrapWidth);
    const int MaxHeight = Screen.height() * 2 / 3;
    // Likewise a text of more characters than the highest view holds pixels in its lines
    // needs that height: it is laid out only once, at the view's final size, with the scroll
    // bar in place from the start.
    const qsizetype MaxLines = MaxHeight / std::max(1, Metrics.lineSpacing()) + 1;
    const bool Overflows = FText.size() > Width * MaxLines;
    FView->setVerticalScrollBarPolicy(Overflows ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    FView->setFixedSize(Width, MaxHeight);
    // Straight into the document: the view's own setPlainText would lay the first line out
    // once more to scroll to the cursor.
    if (FView->document()->isEmpty())
        FView->document()->setPlainText(FText);
    // Then a view of lines that fit is made as high as they are: it shows a scroll bar unless
    // it is a pixel higher than its lines.
    if (!Overflows)
        FView->setFixedHeight(std::clamp(LaidOutHeight(*FView) + 1, Metrics.height(), MaxHeight));
}
