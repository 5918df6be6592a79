// SPDX-License-Identifier: MIT
// Build tool: renders an SVG picture at the given size, stretched to fill it, into a PNG, or
// with OUTPUT ending in ".argb32" into the program's raw form: width, height and 1 if every
// pixel is opaque (else 0) as 32-bit numbers, then the premultiplied ARGB pixels row by row,
// all in this machine's byte order, which the program reads without decoding.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <QFile>

#include <cstdint>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: render_svg INPUT.svg OUTPUT.png WIDTH [HEIGHT]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int width = QByteArray(argv[3]).toInt();
    const int height = argc == 5 ? QByteArray(argv[4]).toInt() : width;
    if (!renderer.isValid() || width <= 0 || height <= 0) {
        std::fprintf(stderr, "render_svg: cannot render %s at %s pixels\n", argv[1], argv[3]);
        return 1;
    }
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    const QString output = QString::fromLocal8Bit(argv[2]);
    if (!output.endsWith(QStringLiteral(".argb32")))
        return image.save(output, "PNG") ? 0 : 1;
    QFile file(output);
    bool opaque = true;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            opaque = opaque && qAlpha(image.pixel(x, y)) == 255;
    const std::uint32_t header[3] = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                                     opaque};
    bool written = file.open(QIODevice::WriteOnly) &&
                   file.write(reinterpret_cast<const char*>(header), sizeof header) == sizeof header;
    for (int y = 0; written && y < height; ++y)
        written = file.write(reinterpret_cast<const char*>(image.constScanLine(y)), width * 4) == width * 4;
    return written ? 0 : 1;
}
