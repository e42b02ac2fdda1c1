#include "fvl_help.h"

#include "design_scale.h"

#include <QFontDatabase>
#include <QFontInfo>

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
}

void TfFvlH::btCloseClick(QObject*) {
    close();
}

void TfFvlH::showHelpFile(const QString& name) {
    memoHelp->setPlainText(files_.read(name));
    show();
    raise();
    activateWindow();
}
