// SPDX-License-Identifier: MIT
// A picture drawn from its SVG source at whatever size the widget has.
#pragma once

#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace qt {

// Fills the whole widget with the picture, each axis stretched on its own, and renders it
// anew for every size and screen scale so that lines stay sharp. Takes no focus and no
// input.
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
    QString source_;
    QSvgRenderer* renderer_;
};

} // namespace qt
