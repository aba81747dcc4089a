#pragma once

// A control's Qt widget, a child of its form's window; the control owns it.

#include "controls.h"

#include <QWidget>

#include <memory>

struct TControl::TImpl
{
    explicit TImpl(QWidget* Made) : Widget(Made) {}

    std::unique_ptr<QWidget> Widget;
};

// The control's widget as the Qt class its kind of control makes.
template <class TWidget> TWidget& WidgetAs(const TControl& Control)
{
    return static_cast<TWidget&>(*Control.Impl().Widget);
}
