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
    QFont font(QStringLiteral("Consolas"));
    if (QFontInfo(font).family() != font.family())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    memoHelp->setFont(font);
    design::scaleWindow(this, this);
    design::placeWindow(this);
    connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(btClose); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { btCloseClick(btClose); });
}

void TfFvlH::btCloseClick(QObject*) {
    close();
}

void TfFvlH::showHelpFile(const QString& name) {
    memoHelp->setPlainText(withLongLinesBroken(files_.read(name)));
    show();
    raise();
    activateWindow();
}
