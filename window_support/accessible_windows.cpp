// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_windows.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* windowOfItsOwn(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Anything else, such as a child widget, gets null, which leaves it to Qt's other
    // accessibility factories.
    if (className == QLatin1String("QWidget") && widget != nullptr && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void announceWindowsAsWindows() {
    // The static's initialiser runs once, however often this is called.
    static const bool installed = [] {
        QAccessible::installFactory(windowOfItsOwn);
        return true;
    }();
    (void)installed;
}
