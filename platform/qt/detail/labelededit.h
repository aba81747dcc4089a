#pragma once

// The labelled edit's Qt widget: a line edit without a length limit whose caption, its buddy,
// stands 3 pixels above it wherever it moves or however it is resized.

#include "controls.h"
#include "steadycursor.h"

#include <QLineEdit>

#include <memory>

class QLabel;

class TLabeledLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    TLabeledLineEdit(TForm& Owner, const TRect& DesignBounds, const std::string& Caption);
    ~TLabeledLineEdit() override;

    QLabel* EditLabel() const { return FEditLabel.get(); }

protected:
    void moveEvent(QMoveEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    static constexpr int LabelSpacing = 3;

    void PlaceLabel();

    std::unique_ptr<QLabel> FEditLabel;
    TSteadyCursor FSteadyCursor; // ends before the line edit does
};
