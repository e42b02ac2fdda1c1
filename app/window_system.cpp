// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_system.h"

#include "translations.h"

#include <QApplication>
#include <QByteArray>
#include <QTranslator>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Creates the QApplication with Qt's messages held back meanwhile, and checks beforehand the scale
// factor Qt will read from the environment. While the constructor runs, holdMessage is the message
// handler and fills heldMessages; afterwards the earlier handler is put back and
// replayHeldMessages sends the list through it in order. A fatal message about the platform plugin
// ends the process from inside the constructor, so openWindowSystem does not return in that case.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

std::vector<HeldMessage> heldMessages;
QtMessageHandler previousHandler = nullptr;

// Made while the application object is being made: the translations are not installed yet,
// so the line is looked up in the program's catalogue directly.
QString noDisplayLine() {
    const std::unique_ptr<QTranslator> translator = programTranslator();
    const auto translated = [&](const char* text) {
        const QString found = translator ? translator->translate("CommandLine", text) : QString();
        return found.isEmpty() ? QString::fromUtf8(text) : found;
    };
    QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty())
        return translated(QT_TRANSLATE_NOOP(
            "CommandLine", "fauvelin: cannot open a window: there is no display (DISPLAY is not "
                           "set)"));
    return translated(QT_TRANSLATE_NOOP("CommandLine",
                                        "fauvelin: cannot open a window on the display \"%1\""))
        .arg(QString::fromLocal8Bit(display));
}

void replayHeldMessages() {
    for (const HeldMessage& message : heldMessages) {
        // The category is kept, so the replayed message still falls under its logging rules;
        // source file, line and function are not stored and go out empty.
        const QMessageLogger logger(nullptr, 0, nullptr, message.category.constData());
        const QByteArray text = message.text.toUtf8();
        switch (message.type) {
        case QtDebugMsg:
            logger.debug("%s", text.constData());
            break;
        case QtInfoMsg:
            logger.info("%s", text.constData());
            break;
        case QtWarningMsg:
        // holdMessage deals with fatal messages before it stores anything, so none is in the list;
        // the label completes the switch.
        case QtFatalMsg:
            logger.warning("%s", text.constData());
            break;
        case QtCriticalMsg:
            logger.critical("%s", text.constData());
            break;
        }
    }
    heldMessages.clear();
}

// Qt reports a display it cannot reach in several lines, the last one fatal; only that one
// ends the program here, in one line of ours.
void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && text.contains(QStringLiteral("platform plugin"))) {
        std::fputs((noDisplayLine() + u'\n').toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        // Leaves without running destructors or exit handlers, as the application object is still
        // half built; hence the explicit flush above.
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        // The earlier handler must be back before the replay: with holdMessage still installed,
        // each replayed message would be appended to the very list being looped over.
        qInstallMessageHandler(previousHandler);
        replayHeldMessages();
        qt_message_output(type, context, text);
        return;
    }
    // The category is copied because the context's pointer need not outlive this call.
    heldMessages.push_back({type, QByteArray(context.category), text});
}

} // namespace

// `argc` is a reference because QApplication keeps referring to it for as long as it lives.
std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv) {
    previousHandler = qInstallMessageHandler(holdMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    replayHeldMessages();
    return application;
}

bool usableScaleFactor(const QByteArray& value) {
    bool ok = false;
    const double scale = value.trimmed().toDouble(&ok);
    // `1.5` passes; an empty text, `abc` and `1,5` fail to parse, and `25` is out of range.
    return ok && std::isfinite(scale) && scale >= 0.1 && scale <= 20;
}

void dropUnusableScaleFactor() {
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    if (usableScaleFactor(value))
        return;
    std::fprintf(stderr, "fauvelin: QT_SCALE_FACTOR=%s is not a scale factor; it is ignored\n",
                 value.constData());
    qunsetenv("QT_SCALE_FACTOR");
}
