// SPDX-License-Identifier: MIT
// A picture rendered from its SVG source when the program was built.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace qt {

// Fills the whole widget with the picture, each axis stretched on its own. The source names
// the picture rendered at the widget's size; beside it, with "@2x" before the extension, the
// one at twice that size for screens of more than one device pixel per pixel. Takes no focus
// and no input.
class SvgPicture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)
public:
    explicit SvgPicture(QWidget* parent = nullptr);

    QString source() const;
    void setSource(const QString& fileName);
    bool isLoaded() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& Drawn(QSize devicePixels, qreal devicePixelRatio);

    QString source_;
    // The picture as last drawn, for the widget's size and screen scale at that time. At the
    // size it was rendered for it is the program's own bytes, not a copy; a QPixmap would
    // copy them.
    QImage drawn_;
};

} // namespace qt
