#pragma once

// A one-line text field without a length limit, with its caption 3 pixels above it. The caption is
// the field's buddy and follows the field wherever it moves or however it is resized.

#include "form.h"

#include <QLineEdit>

class QLabel;

class TLabeledEdit : public QLineEdit
{
    Q_OBJECT

public:
    TLabeledEdit(TForm* Owner, const TBounds& Bounds, const QString& Caption);

    QLabel* EditLabel() const { return FEditLabel; }

protected:
    void moveEvent(QMoveEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    static constexpr int LabelSpacing = 3;

    void PlaceLabel();

    QLabel* FEditLabel;
};
