// SPDX-License-Identifier: GPL-3.0-or-later
#include "focus_style.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// Runs `draw` with the option marked as after a keyboard focus change while the control has
// the focus. The option is the caller's own object, changed for the call and restored.
template <typename Draw> void drawnFocused(const QStyleOption* option, Draw draw) {
    if (option == nullptr || !(option->state & QStyle::State_HasFocus)) {
        draw();
        return;
    }
    auto* shown = const_cast<QStyleOption*>(option);
    const QStyle::State state = shown->state;
    shown->state |= QStyle::State_KeyboardFocusChange;
    draw();
    shown->state = state;
}

// The style the program draws with: its base style, with the focus cue of a Tab always on.
class FocusVisibleStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        drawnFocused(option, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        drawnFocused(option, [&] { QProxyStyle::drawControl(element, option, painter, widget); });
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        drawnFocused(option,
                     [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
    }
    // The focus frame lies over the window, so that a control's own parent (a dialog's
    // button box) does not cut it off.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The ring around the control that has the focus, in whatever window: a focus frame, which
// the style fills with the text colour of the control's palette, outside the control.
class FocusRing : public QObject {
public:
    using QObject::QObject;

    void follow(QWidget* focused) {
        if (focused == nullptr || focused->isWindow()) {
            if (ring_)
                ring_->setWidget(nullptr);
            return;
        }
        if (!ring_)
            ring_ = new QFocusFrame(focused);
        ring_->setWidget(focused);
    }

private:
    QPointer<QFocusFrame> ring_;
};

} // namespace

void keepFocusVisible() {
    QApplication::setStyle(new FocusVisibleStyle(QApplication::style()->name()));
    auto* ring = new FocusRing(qApp);
    QObject::connect(qApp, &QApplication::focusChanged, ring,
                     [ring](QWidget*, QWidget* now) { ring->follow(now); });
}
