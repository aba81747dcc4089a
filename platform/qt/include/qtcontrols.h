#pragma once

// The Qt widgets behind the window layer's objects, for the tests and tools that drive and read
// the real window; the program itself sees only controls.h.

#include "controls.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

QWidget* WindowOf(const TForm& Form);

QGroupBox* WidgetOf(const TRadioGroup& Group);
QLineEdit* WidgetOf(const TLabeledEdit& Edit);
QPushButton* WidgetOf(const TButton& Button);
QPlainTextEdit* WidgetOf(const TMemo& Memo);
QLabel* WidgetOf(const TLabel& Label);

// The option's button, its cell of the group.
QRadioButton* OptionButton(const TRadioGroup& Group, int Index);
// The caption above the field.
QLabel* EditLabel(const TLabeledEdit& Edit);

// The view that shows the message of Box when it is the application's error box, else null.
QPlainTextEdit* ErrorBoxMessageView(QWidget* Box);
