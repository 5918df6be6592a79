// SPDX-License-Identifier: MIT
// The start-up anchor: the main window as the plainest Qt port would write it. The same
// widget kinds, texts, fonts, colours, sizes and places, written out in code, with stock
// widgets only: no drawing, no icon, no glyph, no subclasses.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

namespace {

// Builds a fixed-layout window from stock widgets and runs it until it is closed. Field, Button
// and Table each create a child at given pixel coordinates; the parent passed in owns it, so
// nothing here is deleted by hand. main adds the headline itself, calls the helpers, puts the
// focus on the first field and only then shows the window.
QLineEdit* Field(QWidget* window, const QRect& geometry) {
    auto* field = new QLineEdit(QStringLiteral("0"), window);
    field->setGeometry(geometry);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::yellow);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
    return field;
}

QPushButton* Button(QWidget* window, const QString& text, const QRect& geometry) {
    auto* button = new QPushButton(text, window);
    button->setGeometry(geometry);
    // Qt switches this on by itself only for buttons inside a QDialog, and the parent here is a
    // plain QWidget.
    button->setAutoDefault(true);
    return button;
}

// The sizes fit together: six rows of 30 make 180, which with the panel frame's 2 pixels at top
// and bottom gives the height of 184. Two columns of 110 make 220 of the 222 left inside the width
// of 226. Changing a row or column size means changing the geometry too, as the scroll bars are
// off.
void Table(QWidget* window) {
    auto* table = new QTableWidget(6, 2, window);
    table->setGeometry(358, 128, 226, 184);
    table->setFrameShape(QFrame::WinPanel);
    table->setFrameShadow(QFrame::Sunken);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    for (int column = 0; column < 2; ++column)
        table->setColumnWidth(column, 110);
    for (int row = 0; row < 6; ++row)
        table->setRowHeight(row, 30);
    const QString labels[] = {QStringLiteral("Gesucht:"),     QStringLiteral("Grundfläche"),
                              QStringLiteral("Seitenfläche"), QStringLiteral("Mantelfläche"),
                              QStringLiteral("Oberfläche"),   QStringLiteral("Volumen")};
    // The table takes ownership of its items.
    for (int row = 0; row < 6; ++row)
        table->setItem(row, 0, new QTableWidgetItem(labels[row]));
    // The other cells of the second column get no item and stay blank.
    table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Lösung:")));
}

} // namespace

int main(int argc, char* argv[]) {
    // Must exist before the first widget. The window is declared after it and so is destroyed
    // first, along with its children.
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Pyramidenberechnung"));
    window.setGeometry(383, 168, 595, 402);

    auto* headline =
        new QLabel(QStringLiteral("Berechnung einer geraden und quadratischen Pyramide"), &window);
    headline->setGeometry(30, 23, 516, 24);
    headline->setStyleSheet(QStringLiteral("font-family: Arial; font-size: 21px;"));
    QPalette palette = headline->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    headline->setPalette(palette);

    auto* height = Field(&window, QRect(147, 221, 68, 23));
    Field(&window, QRect(154, 352, 64, 23));
    Button(&window, QStringLiteral("Berechnen"), QRect(388, 81, 158, 38));
    // The ampersand is not shown; it makes Alt+C the button's shortcut.
    Button(&window, QStringLiteral("&Close"), QRect(388, 335, 158, 40));
    Table(&window);

    height->setFocus();
    // With the "0" selected, the first typed digit replaces it.
    height->selectAll();
    // Comes after the children are created: a child added to a window already visible stays hidden
    // until it is shown itself.
    window.show();
    return QApplication::exec();
}
