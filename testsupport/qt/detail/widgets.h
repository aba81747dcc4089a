#pragma once

// The Qt driver's ways to the window's widgets by the names the scenarios use, and the readings
// it takes of them, on the event loop's thread.

#include "unit1.h"
#include "windowrules.h"

#include <QAccessible>
#include <QRect>
#include <QString>

#include <string>
#include <string_view>

class QMessageBox;
class QWidget;

std::string Utf8(const QString& Text);
TRect RectOf(const QRect& Rect);

// The widget of a control named as in TForm1, an option ("option K") or a field's caption.
QWidget* Named(const TForm1& W, std::string_view Name);

// The error box, once it is open and active, ready for the user's keys.
QMessageBox* OpenBox();
// Where a key goes: the focused widget, else the active window.
QWidget* KeyTarget(const TForm1& W);

// The option with the keyboard focus, and the one checked, or -1.
int FocusedOptionOf(const TForm1& W);
int CheckedOptionOf(const TForm1& W);

QString AccessibleTextOf(QWidget* Control, QAccessible::Text What);
