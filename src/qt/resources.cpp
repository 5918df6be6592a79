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
    // Width and height, then the rows of pixels, as the build's render tool writes them.
    const QResource resource(name);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const uchar* data = resource.data();
    std::uint32_t size[2] = {};
    if (resource.size() < qint64(sizeof size))
        return {};
    std::memcpy(size, data, sizeof size);
    if (size[0] == 0 || size[1] == 0 || size[0] > 4096 || size[1] > 4096 ||
        resource.size() != qint64(sizeof size + std::size_t{4} * size[0] * size[1]))
        return {};
    const uchar* pixels = data + sizeof size;
    const QImage image(pixels, static_cast<int>(size[0]), static_cast<int>(size[1]),
                       QImage::Format_ARGB32_Premultiplied);
    // The pixels are read where the program keeps them; rows that are not 32-bit aligned are
    // copied.
    return reinterpret_cast<std::uintptr_t>(pixels) % alignof(std::uint32_t) == 0 ? image : image.copy();
}

namespace {

// An icon of raw pictures, listed from the smallest to the largest; each is made into pixels
// only while it is asked for: the window system takes every size once, and nothing keeps
// them after that.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(QStringList names) : names_(std::move(names)) {
        for (const QString& name : names_)
            sizes_.append(ReadPicture(name).size());
    }

    QIconEngine* clone() const override { return new PictureIconEngine(*this); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return sizes_; }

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
};

} // namespace

QIcon ProgramIcon() {
    return QIcon(new PictureIconEngine({":/pyramide/icon-16.argb32", ":/pyramide/icon-32.argb32",
                                        ":/pyramide/icon-48.argb32", ":/pyramide/icon-64.argb32",
                                        ":/pyramide/icon-128.argb32", ":/pyramide/icon-256.argb32"}));
}

QIcon DoorGlyph() {
    return QIcon(new PictureIconEngine({":/pyramide/door.argb32", ":/pyramide/door@2x.argb32"}));
}

} // namespace qt
