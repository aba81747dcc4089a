/*
 * Builds the main window and the scale that the controls on it use. Backend::NewForm creates the
 * implementation, whose constructor first makes the window with its font, then measures that font
 * and sizes the client area by the ratio of measured to design text height. Controls later take
 * their geometry through ScaledGeometry, so they follow the same ratio.
 */
#include "detail/form.h"

#include "backend.h"
#include "detail/application.h"
#include "detail/fixedwindow.h"
#include "windowrules.h"

#include <QFontMetrics>
#include <QGuiApplication>

namespace {

// The named font when installed, otherwise the system's sans-serif font.
QFont WindowFont(const TFormDescription& Description)
{
    QFont Font(QString::fromStdString(Description.FontName));
    Font.setStyleHint(QFont::SansSerif);
    Font.setPixelSize(Description.FontPixelHeight);
    return Font;
}

// Qt::CustomizeWindowHint drops Qt's default title bar buttons, so only those named here are asked
// for and maximising is not among them.
constexpr Qt::WindowFlags MinimiseAndCloseOnly =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

// Makes the window's font the application's font for as long as the object lives, so a widget
// constructed meanwhile starts with it. The destructor puts the saved font back.
TFormFontScope::TFormFontScope(const QWidget& Window) : FSaved(QGuiApplication::font())
{
    QGuiApplication::setFont(Window.font());
}

TFormFontScope::~TFormFontScope()
{
    QGuiApplication::setFont(FSaved);
}

TFormWindow::TFormWindow(const TFormDescription& Description)
    : QWidget(nullptr, MinimiseAndCloseOnly)
{
    setFont(WindowFont(Description));
    setWindowTitle(QString::fromStdString(Description.Caption));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

// The first show centres the window; later ones leave it where it is.
void TFormWindow::setVisible(bool Visible)
{
    if (!Visible || FShownBefore) {
        QWidget::setVisible(Visible);
        return;
    }
    FShownBefore = true;
    // winId() forces the native window into being; before that windowHandle() can be null, and the
    // next line dereferences it.
    winId();
    UseMainIconOnceDrawn(*windowHandle());
    KeepFixedSize(*this, true);
    // The callback names QWidget::setVisible explicitly, so it does not come back into this
    // override.
    ShowFirstTime(*this, nullptr, [this] { QWidget::setVisible(true); });
}

TForm::TImpl::TImpl(const TFormDescription& Description)
    : Window(Description), TextHeight(QFontMetrics(Window.font()).height()),
      DesignTextHeight(Description.DesignTextHeight)
{
    // TextHeight must already be measured here, and it is measured in Window's font, so the class
    // has to declare Window ahead of it.
    const auto Scale = [this](int DesignPixels) {
        return WindowRules::ScaleByTextHeight(DesignPixels, TextHeight, DesignTextHeight);
    };
    Window.setFixedSize(Scale(Description.ClientWidth), Scale(Description.ClientHeight));
}

TImplPtr<TForm::TImpl> Backend::NewForm(const TFormDescription& Description)
{
    return NewImpl<TForm::TImpl>(Description);
}

void DeleteImpl(TForm::TImpl* Impl)
{
    delete Impl;
}

int Backend::TextHeight(const TForm::TImpl& Form)
{
    return Form.TextHeight;
}

int Backend::DesignTextHeight(const TForm::TImpl& Form)
{
    return Form.DesignTextHeight;
}

QRect ScaledGeometry(const TForm& Form, const TRect& DesignBounds)
{
    const TRect Bounds = Form.Scale(DesignBounds);
    return {Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height};
}
