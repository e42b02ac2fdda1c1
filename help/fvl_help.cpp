#include "fvl_help.h"

#include "design_scale.h"

#include <QFontDatabase>
#include <QFontInfo>

TfFvlH::TfFvlH(HelpFiles files, QWidget* parent)
    : QWidget(parent, Qt::Window), files_(std::move(files)) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    design::scaleWindow(this, this);
    connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(btClose); });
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
    memoHelp->setPlainText(text);
    show();
    raise();
    activateWindow();
}
