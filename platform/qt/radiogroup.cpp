#include "detail/radiogroup.h"

#include "backend.h"
#include "detail/control.h"
#include "detail/form.h"
#include "windowrules.h"

#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <qdrawutil.h>

namespace {

// An option that is chosen by a click anywhere in its cell, not only on its circle and text.
class TOptionButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& Position) const override { return rect().contains(Position); }
};

// Where the caption starts, from the group's left edge.
constexpr int CaptionLeft = 8;

} // namespace

TRadioGroupBox::TRadioGroupBox(TForm& Owner, const TRect& DesignBounds, const std::string& Caption,
                               int Columns, const std::vector<std::string>& Items)
    : QGroupBox(QString::fromStdString(Caption), &Owner.Impl().Window)
{
    setGeometry(ScaledGeometry(Owner, DesignBounds));
    setAccessibleName(title());
    for (const std::string& Item : Items) {
        auto* Button = new TOptionButton(QString::fromStdString(Item), this);
        Button->setAccessibleName(Button->text());
        Button->installEventFilter(this);
        connect(Button, &QRadioButton::toggled, this, &TRadioGroupBox::UpdateTabStops);
        FButtons.push_back(Button);
    }
    ArrangeButtons(Columns, Owner.TextHeight());
    UpdateTabStops();
}

int TRadioGroupBox::ItemIndex() const
{
    for (std::size_t K = 0; K < FButtons.size(); ++K) {
        if (FButtons[K]->isChecked())
            return static_cast<int>(K);
    }
    return -1;
}

void TRadioGroupBox::SetItemIndex(int Index)
{
    Button(Index)->setChecked(true);
}

void TRadioGroupBox::ArrangeButtons(int Columns, int TextHeight)
{
    const int Count = static_cast<int>(FButtons.size());
    for (int K = 0; K < Count; ++K) {
        const TRect Cell =
            WindowRules::OptionCell(K, Count, Columns, width(), height(), TextHeight);
        Button(K)->setGeometry(Cell.Left, Cell.Top, Cell.Width, Cell.Height);
    }
}

// An etched frame whose top line runs through the middle of the caption, which stands on
// the window's colour at the top left.
void TRadioGroupBox::paintEvent(QPaintEvent* /*Event*/)
{
    QPainter Painter(this);
    const QFontMetrics Metrics(font());
    const int FrameTop = Metrics.height() / 2 - 1;
    qDrawShadeRect(&Painter, QRect(0, FrameTop, width(), height() - FrameTop), palette(), true);
    const QRect Caption(CaptionLeft, 0, Metrics.horizontalAdvance(title()), Metrics.height());
    const QWidget* Window = parentWidget();
    Painter.fillRect(Caption, Window->palette().color(Window->backgroundRole()));
    style()->drawItemText(&Painter, Caption, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

void TRadioGroupBox::UpdateTabStops()
{
    for (QRadioButton* Button : FButtons)
        Button->setFocusPolicy(Button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

// Down and Right select the next option, Up and Left the previous one, wrapping round. The filter
// takes every arrow key before QRadioButton sees it, on purpose: Qt's own handling moves to the
// nearest button in the arrow's direction on screen and stops at the group's edge, so in two
// columns Right would jump sideways to the option beside, not to the next one, and nothing would
// lead from the last option back to the first. Here the options go in their own order, column
// by column, round and round.
bool TRadioGroupBox::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(Watched, Event);
    const int Key = static_cast<QKeyEvent*>(Event)->key();
    const int Step = (Key == Qt::Key_Down || Key == Qt::Key_Right) ? 1
                     : (Key == Qt::Key_Up || Key == Qt::Key_Left)  ? -1
                                                                   : 0;
    if (Step == 0)
        return QGroupBox::eventFilter(Watched, Event);
    const int Count = static_cast<int>(FButtons.size());
    const int Next = (ItemIndex() + Step + Count) % Count;
    SetItemIndex(Next);
    Button(Next)->setFocus(Qt::TabFocusReason);
    return true;
}

TRadioGroup::TRadioGroup(TForm& Owner, const TRect& DesignBounds, const std::string& Caption,
                         int Columns, const std::vector<std::string>& Items, int ItemIndex)
    : TControl(Owner, NewImpl<TControl::TImpl>(
                          new TRadioGroupBox(Owner, DesignBounds, Caption, Columns, Items)))
{
    SetItemIndex(ItemIndex);
}

int TRadioGroup::ItemIndex() const
{
    return WidgetAs<TRadioGroupBox>(*this).ItemIndex();
}

void TRadioGroup::SetItemIndex(int Index)
{
    WidgetAs<TRadioGroupBox>(*this).SetItemIndex(Index);
}
