#include "fvl_graph.h"

#include "design_scale.h"

#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// However small the window is made, the plot keeps a tenth of its designed size.
constexpr double kSmallestGrowth = 0.1;

} // namespace

TfFvlG::TfFvlG(QWidget* parent) : QWidget(parent, Qt::Window) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    design::scaleWindow(this, this);
    design::placeWindow(this);
    laidOutSize_ = size();
    laidOutPlot_ = imGraph->size();
    laidOutClose_ = btClose->pos();
    connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(btClose); });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            [this] { btCloseClick(btClose); });
    FormCreate(this);
}

void TfFvlG::FormCreate(QObject*) {
    GraphWidth = design::designedGeometry(imGraph).width();
    GraphHeight = design::designedGeometry(imGraph).height();
    const PlotGeometry plot = plotGeometryFor(GraphWidth, GraphHeight);
    XLeft = plot.XLeft;
    XRight = plot.XRight;
    YTop = plot.YTop;
    YBottom = plot.YBottom;
    GraphBitmap = QImage(GraphWidth, GraphHeight, QImage::Format_RGB32);
    GraphBitmap.fill(Qt::white);
    canvas_.emplace(GraphBitmap.width(), GraphBitmap.height());
}

void TfFvlG::btCloseClick(QObject*) {
    close();
}

void TfFvlG::setCaptions(const QString& title, const QString& parameterLine) {
    for (const auto& [label, text] : {std::pair{stTitle, title}, std::pair{stLV, parameterLine}}) {
        label->setText(text);
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
}

void TfFvlG::drawPlot(const std::function<void(Canvas&, const PlotGeometry&)>& draw) {
    draw(*canvas_, plotGeometry());
    shownScale_ = 0;
    if (isVisible())
        showPicture();
}

void TfFvlG::describePlot(const QString& description) {
    imGraph->setAccessibleDescription(description);
}

void TfFvlG::showModeless() {
    show();
    raise();
    activateWindow();
}

double TfFvlG::plotScale() const {
    const QSize growth = size() - laidOutSize_;
    const double across =
        static_cast<double>(laidOutPlot_.width() + growth.width()) / laidOutPlot_.width();
    const double down =
        static_cast<double>(laidOutPlot_.height() + growth.height()) / laidOutPlot_.height();
    return design::scale() * std::max(std::min(across, down), kSmallestGrowth);
}

void TfFvlG::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    showPicture();
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &TfFvlG::showPicture, Qt::UniqueConnection);
}

void TfFvlG::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QSize growth = size() - laidOutSize_;
    btClose->move(laidOutClose_ + QPoint(growth.width(), growth.height()));
    if (isVisible())
        showPicture();
}

// The picture is drawn at the resolution of the screen, not stretched from the bitmap.
void TfFvlG::showPicture() {
    const double ratio = devicePixelRatioF();
    const double scale = plotScale() * ratio;
    if (scale == shownScale_)
        return;
    QPixmap picture = QPixmap::fromImage(canvas_->render(scale));
    picture.setDevicePixelRatio(ratio);
    imGraph->setPixmap(picture);
    // The image shows the whole picture, its last pixels included.
    const QSizeF shown = picture.deviceIndependentSize();
    imGraph->resize(static_cast<int>(std::ceil(shown.width() - 1e-9)),
                    static_cast<int>(std::ceil(shown.height() - 1e-9)));
    shownScale_ = scale;
}
