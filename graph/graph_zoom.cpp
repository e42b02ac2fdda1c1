// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window at another zoom: its layout at the designed size scaled with the controls.

#include "explore_panel.h"
#include "fvl_graph.h"

#include "design_scale.h"

#include <QFont>

#include <algorithm>
#include <cmath>

namespace {

int scaled(int v, double k) {
    return static_cast<int>(std::lround(v * k));
}
QPoint scaled(QPoint p, double k) {
    return {scaled(p.x(), k), scaled(p.y(), k)};
}
QSize scaled(QSize s, double k) {
    return {scaled(s.width(), k), scaled(s.height(), k)};
}

} // namespace

// The Explore panel, a window of its own, takes its font at the design's fit and zoom, as the
// windows' own fonts do.
void TfFvlG::scaleExploreFont() {
    QFont font = exploreFont_->first;
    const double k = design::fit() / exploreFont_->second;
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * k))));
    else
        font.setPointSizeF(font.pointSizeF() * k);
    explorePanel_->setFont(font);
    explorePanel_->adjustSize();
}

void TfFvlG::zoomLayout(double from, double to, bool done) {
    if (done) {
        scaleExploreFont();
        shownScale_ = 0;
        if (isVisible())
            showPicture();
        placeExploreToggle();
        return;
    }
    if (!zoomBase_) {
        ZoomBase base{from, laidOutSize_, laidOutPlot_, laidOutClose_, laidOutSave_, {}};
        for (const auto& [control, at] : bottomRow_)
            base.row.push_back(at);
        zoomBase_ = base;
    }
    const double k = to / zoomBase_->zoom;
    laidOutSize_ = scaled(zoomBase_->size, k);
    laidOutPlot_ = scaled(zoomBase_->plot, k);
    laidOutClose_ = scaled(zoomBase_->close, k);
    laidOutSave_ = scaled(zoomBase_->save, k);
    for (std::size_t i = 0; i < bottomRow_.size() && i < zoomBase_->row.size(); ++i)
        bottomRow_[i].second = scaled(zoomBase_->row[i], k);
}
