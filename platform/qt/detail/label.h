#pragma once

// A caption's Qt widget: plain text, sized to its text in its parent's font.

#include <QLabel>

QLabel* NewCaptionLabel(QWidget& Parent, const QString& Caption);
