// SPDX-License-Identifier: MIT
// Registration of the compiled resources, and the pictures and icons made of them.
#include "qt/resources.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QtGlobal>

#include <cstdint>
#include <cstring>

// Resources in a static library are not registered on their own; the macro must stand
// outside any namespace.
static void RegisterPyramideResources() {
    Q_INIT_RESOURCE(pyramide);
}

namespace qt {

void LoadResources() {
    static const bool registered = (RegisterPyramideResources(), true);
    (void)registered;
}

QImage ReadPicture(const QString& name) {
    LoadResources();
    // Width, height and whether every pixel is opaque, then the rows of pixels, as the build's
    // render tool writes them.
    const QResource resource(name);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    std::uint32_t header[3] = {};
    if (resource.size() < qint64(sizeof header))
        return {};
    std::memcpy(header, resource.data(), sizeof header);
    const auto [width, height, opaque] = header;
    if (width == 0 || height == 0 || width > 4096 || height > 4096 ||
        resource.size() != qint64(sizeof header + std::size_t{4} * width * height))
        return {};
    const uchar* pixels = resource.data() + sizeof header;
    // An opaque picture's bytes read as RGB32 as well, which draws without blending.
    const QImage image(pixels, static_cast<int>(width), static_cast<int>(height),
                       opaque != 0 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // The pixels are read where the program keeps them; rows that are not 32-bit aligned are
    // copied.
    return reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0 ? image : image.copy();
}

namespace {

// An icon of raw pictures, listed from the smallest to the largest; each is made into pixels
// only while it is asked for, and nothing keeps them after that. Window systems are offered
// the sizes up to `offeredUpTo`: they take every offered size when a window is created, and
// larger ones only cost start-up time and memory there; a larger size is drawn when asked
// for.
class PictureIconEngine : public QIconEngine {
public:
    PictureIconEngine(QStringList names, int offeredUpTo) : names_(std::move(names)) {
        for (const QString& name : names_) {
            sizes_.append(ReadPicture(name).size());
            if (sizes_.back().width() <= offeredUpTo)
                offered_.append(sizes_.back());
        }
    }

    QIconEngine* clone() const override { return new PictureIconEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return offered_; }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return sizes_.isEmpty()
                   ? QSize()
                   : sizes_[Nearest(size)].scaled(size, Qt::KeepAspectRatio).boundedTo(sizes_[Nearest(size)]);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (sizes_.isEmpty())
            return {};
        QImage image = ReadPicture(names_[Nearest(size)]);
        const QSize actual = actualSize(size, mode, state);
        if (image.size() != actual)
            image = image.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmap result = QPixmap::fromImage(std::move(image));
        if (mode == QIcon::Disabled && QApplication::style() != nullptr) {
            const QStyleOption option;
            result = QApplication::style()->generatedIconPixmap(QIcon::Disabled, result, &option);
        }
        return result;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatioF();
        QPixmap picture = pixmap(rect.size() * scale, mode, state);
        picture.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, picture);
    }

private:
    // The smallest picture at least as large as `size`, else the largest.
    qsizetype Nearest(const QSize& size) const {
        for (qsizetype i = 0; i < sizes_.size(); ++i)
            if (sizes_[i].width() >= size.width() && sizes_[i].height() >= size.height())
                return i;
        return sizes_.size() - 1;
    }

    QStringList names_;
    QList<QSize> sizes_;
    QList<QSize> offered_;
};

} // namespace

QIcon ProgramIcon() {
    return QIcon(new PictureIconEngine({":/pyramide/icon-16.argb32", ":/pyramide/icon-32.argb32",
                                        ":/pyramide/icon-48.argb32", ":/pyramide/icon-64.argb32",
                                        ":/pyramide/icon-128.argb32", ":/pyramide/icon-256.argb32"},
                                       128));
}

QIcon DoorGlyph() {
    return QIcon(new PictureIconEngine({":/pyramide/door.argb32", ":/pyramide/door@2x.argb32"}, 32));
}

} // namespace qt
