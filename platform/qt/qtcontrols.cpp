/*
 * Leads from the program's own form and control objects to the Qt widgets behind them, for code
 * that has to work with Qt directly. The functions create no widget and keep no state.
 */
#include "qtcontrols.h"

#include "detail/button.h"
#include "detail/control.h"
#include "detail/exceptionbox.h"
#include "detail/form.h"
#include "detail/labelededit.h"
#include "detail/memo.h"
#include "detail/radiogroup.h"

#include <QLabel>

QWidget* WindowOf(const TForm& Form)
{
    return &Form.Impl().Window;
}

QGroupBox* WidgetOf(const TRadioGroup& Group)
{
    return &WidgetAs<TRadioGroupBox>(Group);
}

QLineEdit* WidgetOf(const TLabeledEdit& Edit)
{
    return &WidgetAs<TLabeledLineEdit>(Edit);
}

QPushButton* WidgetOf(const TButton& Button)
{
    return &WidgetAs<TCommandButton>(Button);
}

QPlainTextEdit* WidgetOf(const TMemo& Memo)
{
    return &WidgetAs<TMemoEdit>(Memo);
}

QLabel* WidgetOf(const TLabel& Label)
{
    return &WidgetAs<QLabel>(Label);
}

QRadioButton* OptionButton(const TRadioGroup& Group, int Index)
{
    return WidgetAs<TRadioGroupBox>(Group).Button(Index);
}

QLabel* EditLabel(const TLabeledEdit& Edit)
{
    return WidgetAs<TLabeledLineEdit>(Edit).EditLabel();
}

QPlainTextEdit* ErrorBoxMessageView(QWidget* Box)
{
    // The cast gives null both for a null Box and for a widget of another class, so callers may
    // pass a window of unknown kind and test the result.
    auto* ExceptionBox = qobject_cast<TExceptionBox*>(Box);
    return ExceptionBox ? ExceptionBox->MessageView() : nullptr;
}
