// SPDX-License-Identifier: GPL-3.0-or-later
#include "fvl_help.h"

#include "design_scale.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QShortcut>

namespace {

// Wrapping a line in the text box takes time that grows faster than the line's length (a line
// of a million characters takes over a minute), so a longer line is broken into lines of this
// many characters before it is shown; a text of short lines is shown unchanged.
constexpr qsizetype kLongestLine = 4096;

QString withLongLinesBroken(const QString& text) {
    QString out;
    qsizetype copied = 0; // the text before this index is in out
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            lineStart = i + 1;
        } else if (i - lineStart >= kLongestLine && !text[i].isLowSurrogate()) {
            out += QStringView(text).sliced(copied, i - copied);
            out += u'\n';
            copied = lineStart = i;
        }
    }
    if (copied == 0)
        return text;
    out += QStringView(text).sliced(copied);
    return out;
}

} // namespace

TfFvlH::TfFvlH(HelpFiles files, QWidget* parent)
    : QWidget(parent, Qt::Window), files_(std::move(files)) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    design::scaleWindow(this, this);
    design::placeWindow(this);
    connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(btClose); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { btCloseClick(btClose); });
}

void TfFvlH::btCloseClick(QObject*) {
    close();
}

// Consolas where it is installed, else the system's fixed-width font, at the designed height.
// Chosen when the window is first shown: matching a font that is missing is slow, and most
// sessions never open the help.
void TfFvlH::chooseFont() {
    if (fontChosen_)
        return;
    fontChosen_ = true;
    QFont font(QStringLiteral("Consolas"));
    if (QFontInfo(font).family() != font.family())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(memoHelp->font().pixelSize());
    memoHelp->setFont(font);
}

void TfFvlH::showHelpFile(const QString& name) {
    const QString text = files_.read(name);
    chooseFont();
    memoHelp->setPlainText(withLongLinesBroken(text));
    // A minimised window comes back as it was before.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}
