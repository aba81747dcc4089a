#pragma once

// The option group's Qt widget: a group box whose frame's top line runs through the caption,
// its options cells of the group, arrow keys going round the options in their order.

#include "controls.h"

#include <QGroupBox>
#include <vector>

class QRadioButton;

class TRadioGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    TRadioGroupBox(TForm& Owner, const TRect& DesignBounds, const std::string& Caption, int Columns,
                   const std::vector<std::string>& Items);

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
