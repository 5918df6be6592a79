// SPDX-License-Identifier: MIT
// The SVG picture widget.
#include "qt/svg_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace qt {

SvgPicture::SvgPicture(QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString SvgPicture::source() const {
    return source_;
}

void SvgPicture::setSource(const QString& fileName) {
    source_ = fileName;
    renderer_->load(fileName);
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    update();
}

bool SvgPicture::isLoaded() const {
    return renderer_->isValid();
}

void SvgPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_->render(&painter, QRectF(rect()));
}

} // namespace qt
