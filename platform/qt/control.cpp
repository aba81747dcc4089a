// A control's part is its Qt widget, a child of its form's window, deleted with the control.

#include "detail/control.h"

void DeleteImpl(TControl::TImpl* Impl)
{
    delete Impl;
}
