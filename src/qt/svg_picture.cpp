// SPDX-License-Identifier: MIT
// The picture widget.
#include "qt/svg_picture.h"

#include "qt/resources.h"

#include <QPainter>

#include <cmath>

namespace qt {
namespace {

QString DoubleSizeName(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName + QStringLiteral("@2x")
                   : fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}

} // namespace

SvgPicture::SvgPicture(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString SvgPicture::source() const {
    return source_;
}

void SvgPicture::setSource(const QString& fileName) {
    source_ = fileName;
    // Drawn compares only size and ratio, so without this reset a new source would keep showing
    // the old picture.
    drawn_ = QImage();
    update();
}

// Reads the picture anew at each call and asks only for the plain name, not the "@2x" one.
bool SvgPicture::isLoaded() const {
    return !ReadPicture(source_).isNull();
}

const QImage& SvgPicture::Drawn(QSize devicePixels, qreal devicePixelRatio) {
    if (!drawn_.isNull() && drawn_.size() == devicePixels && drawn_.devicePixelRatio() == devicePixelRatio)
        return drawn_;
    // Above one device pixel per pixel the larger picture, scaled down if need be, keeps
    // lines sharp.
    QImage picture = devicePixelRatio > 1 ? ReadPicture(DoubleSizeName(source_)) : QImage();
    // Reached at a ratio of 1 or less, or when the double-size picture cannot be read.
    if (picture.isNull())
        picture = ReadPicture(source_);
    if (!picture.isNull() && picture.size() != devicePixels)
        picture = picture.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A null picture is kept too, but never counts as a match above, so the next paint tries to
    // read again.
    drawn_ = std::move(picture);
    drawn_.setDevicePixelRatio(devicePixelRatio);
    return drawn_;
}

void SvgPicture::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    // Rounded up so that a fraction of a pixel is still covered: 101 wide at ratio 1.5 is 151.5,
    // so 152.
    const QSize devicePixels(int(std::ceil(width() * ratio)), int(std::ceil(height() * ratio)));
    const QImage& picture = Drawn(devicePixels, ratio);
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QRectF(rect()), picture, QRectF(picture.rect()));
}

} // namespace qt
