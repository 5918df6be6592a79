// SPDX-License-Identifier: MIT
// The start-up yardstick: a bare Qt window of the main window's size and caption, no controls.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Pyramidenberechnung"));
    window.resize(595, 402);
    window.show();
    return QApplication::exec();
}
