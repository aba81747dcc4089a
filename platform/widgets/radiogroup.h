#pragma once

// A captioned group of mutually exclusive options laid out column by column, in a frame whose
// top line runs through the caption. A click anywhere in an option's cell selects it. Only the
// selected option takes the focus by Tab; the arrow keys select the next or previous option.

#include "form.h"

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QRadioButton;

class TRadioGroup : public QGroupBox
{
    Q_OBJECT

public:
    TRadioGroup(TForm* Owner, const TBounds& Bounds, const QString& Caption, int Columns,
                const QStringList& Items, int ItemIndex);

    int ItemIndex() const;
    void SetItemIndex(int Index);
    QRadioButton* Button(int Index) const { return FButtons.at(static_cast<std::size_t>(Index)); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void ArrangeButtons(int Columns, int TextHeight);
    void UpdateTabStops();

    std::vector<QRadioButton*> FButtons;
};
