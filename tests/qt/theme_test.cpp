// SPDX-License-Identifier: MIT
// The window under light, dark and high-contrast palettes: every text's contrast against what
// is behind it, measured from the pixels of the window's picture.
#include "window_fixture.h"

#include "qt/error_box.h"
#include "qt/field_edit.h"
#include "qt/result_grid.h"
#include "qt/task_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <map>

using namespace window_test;

namespace {

// WCAG's relative luminance, written out here so that the test does not share the program's.
double Luminance(QRgb pixel) {
    // Undoes the sRGB encoding of one channel: 0 to 255 is scaled to 0 to 1, then the darkest
    // values go through a straight line and the rest through a power curve. 0 stays 0 and 255
    // becomes 1.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The three weights add up to 1, so black gives 0 and white gives 1. Alpha plays no part.
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) + 0.0722 * linear(qBlue(pixel));
}

// The order of the arguments does not matter, since the lighter colour goes on top of the
// fraction. Equal colours give 1, and black with white gives (1 + 0.05) / (0 + 0.05) = 21. The
// added 0.05 also keeps the divisor above zero.
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text in a box of the picture: the box's commonest colour is taken for what is behind the
// text, the pixel that differs most from it for the text's ink (glyph stems are drawn in full).
struct Ink {
    // The starting values describe a box of one single colour: no ink was found, and the contrast
    // of 1 is that of a colour with itself. Measure() replaces them only by something that stands
    // out more.
    QRgb background = 0;
    QRgb ink = 0;
    double contrast = 1;
    int textPixels = 0; // pixels at least 1.5:1 from the background
};

// Counts how often each colour occurs in the box, then compares each distinct colour with the
// commonest one. The box must lie inside the image and hold at least one pixel, because the
// background is read from the largest entry of the map.
Ink Measure(const QImage& image, const QRect& box) {
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    Ink result;
    // When two colours are equally common, the one with the smaller QRgb value wins: the map is
    // sorted by colour and max_element keeps the first of equals.
    result.background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                            return a.second < b.second;
                        })->first;
    // The background meets itself here with a contrast of 1, so it neither counts as text nor
    // becomes the ink.
    for (const auto& [colour, count] : counts) {
        const double contrast = Contrast(colour, result.background);
        // The faint edge pixels of smoothed glyphs stay out of the count, though a faint colour
        // can still be the ink if nothing stronger turns up.
        if (contrast >= 1.5)
            result.textPixels += count;
        if (contrast > result.contrast) {
            result.contrast = contrast;
            result.ink = colour;
        }
    }
    return result;
}

// Builds a palette on top of the style's standard one, so a role that is not listed keeps the
// style's colour. setColor() without a group sets the active, inactive and disabled colours alike.
QPalette Palette(const QList<std::pair<QPalette::ColorRole, QColor>>& roles) {
    QPalette palette = QApplication::style()->standardPalette();
    for (const auto& [role, colour] : roles)
        palette.setColor(role, colour);
    return palette;
}

// Debian's qt6ct "darker" scheme.
QPalette DarkPalette() {
    // The numbers are 0xRRGGBB; QColor ignores the alpha bits of such a value and makes the colour
    // opaque. White text on the Base colour 0x3d3d3d comes to a contrast of about 10.9.
    return Palette({{QPalette::WindowText, QColor(0xffffff)}, {QPalette::Button, QColor(0x424245)},
                    {QPalette::Light, QColor(0x979797)},      {QPalette::Midlight, QColor(0x5e5c5b)},
                    {QPalette::Dark, QColor(0x302f2e)},       {QPalette::Mid, QColor(0x4a4947)},
                    {QPalette::Text, QColor(0xffffff)},       {QPalette::BrightText, QColor(0xffffff)},
                    {QPalette::ButtonText, QColor(0xffffff)}, {QPalette::Base, QColor(0x3d3d3d)},
                    {QPalette::Window, QColor(0x222020)},     {QPalette::Shadow, QColor(0xe7e4e0)},
                    {QPalette::Highlight, QColor(0x12608a)},  {QPalette::HighlightedText, QColor(0xf9f9f9)}});
}

// Windows' "Night sky" / High Contrast Black colours.
QPalette HighContrastBlack() {
    // Window, Base and Button share one black, so plain text has the same ground everywhere. Only
    // the highlight pair turns this round, with black text on a bright colour.
    return Palette({{QPalette::WindowText, Qt::white}, {QPalette::Button, Qt::black},
                    {QPalette::Light, Qt::white},      {QPalette::Midlight, Qt::white},
                    {QPalette::Dark, Qt::white},       {QPalette::Mid, Qt::white},
                    {QPalette::Text, Qt::white},       {QPalette::ButtonText, Qt::white},
                    {QPalette::Base, Qt::black},       {QPalette::Window, Qt::black},
                    {QPalette::Shadow, Qt::white},     {QPalette::Highlight, QColor(0x1aebff)},
                    {QPalette::HighlightedText, Qt::black}});
}

// Windows' "Desert" / High Contrast White colours.
QPalette HighContrastWhite() {
    // The mirror image of the black scheme: dark roles on white grounds, and white text on a dark
    // highlight.
    return Palette({{QPalette::WindowText, Qt::black}, {QPalette::Button, Qt::white},
                    {QPalette::Light, Qt::black},      {QPalette::Midlight, Qt::black},
                    {QPalette::Dark, Qt::black},       {QPalette::Mid, Qt::black},
                    {QPalette::Text, Qt::black},       {QPalette::ButtonText, Qt::black},
                    {QPalette::Base, Qt::white},       {QPalette::Window, Qt::white},
                    {QPalette::Shadow, Qt::black},     {QPalette::Highlight, QColor(0x37006e)},
                    {QPalette::HighlightedText, Qt::white}});
}

} // namespace

Q_DECLARE_METATYPE(QPalette)

class ThemeTest : public QObject {
    Q_OBJECT

    std::unique_ptr<qt::Tfpyramide> window_;

    // Moves a box from a control's own coordinates to the window's and keeps its size. The picture
    // comes from grabbing the whole window, so window coordinates serve as pixel positions as long
    // as one unit is one pixel.
    QRect InWindow(QWidget* control, QRect box) const { return QRect(control->mapTo(window_.get(), box.topLeft()), box.size()); }
    // The inset is taken off all four sides, so that a frame is not measured as ink. b_berechnen,
    // 158 by 38, leaves 146 by 26 with an inset of 6.
    QRect Box(const char* name, int inset) const {
        auto* control = Find<QWidget>(window_.get(), name);
        return InWindow(control, control->rect().adjusted(inset, inset, -inset, -inset));
    }

    // Every text of the window, after a command, with two solutions selected.
    QList<std::pair<QString, QRect>> Texts() {
        // The boxes are worked out from the controls as they stand at the time of the call.
        // Solution cells are blank until something is computed, so Compute() has to run first, or
        // the check for text pixels fails on them.
        auto* grid = Find<qt::ResultGrid>(window_.get(), "t_ausgabe");
        QList<std::pair<QString, QRect>> texts{{"headline", Box("Label1", 0)},
                                               {"Berechnen", Box("b_berechnen", 6)},
                                               {"e_hoehe", Box("e_hoehe", 3)},
                                               {"e_kante", Box("e_kante", 3)}};
        // The close button's caption, right of its door glyph.
        const QRect close = Box("BitBtn1", 6);
        // With the button at 158 by 40 the inset box is 146 wide; its left edge moves by 146 / 2 -
        // 4 = 69, which leaves 77 pixels for the caption. Without this the glyph's colours could
        // be taken for the text's ink.
        texts.append({"Close", close.adjusted(close.width() / 2 - 4, 0, 0, 0)});
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->columnCount(); ++column) {
                // visualRect() answers in viewport coordinates, hence the mapping from the
                // viewport and not from the grid. The 3 pixels on each side keep the cell's
                // borders out of the box.
                const QRect cell = grid->visualRect(grid->model()->index(row, column)).adjusted(3, 3, -3, -3);
                // Cells are named column first: "cell 1,3" is the third solution, in row 3 of the
                // second column.
                texts.append({QStringLiteral("cell %1,%2").arg(column).arg(row), InWindow(grid->viewport(), cell)});
            }
        return texts;
    }

    // Puts the window into the state Texts() needs: a height of 4 and an edge of 6 fill all five
    // solution cells, and the two clicks select some of them, so that highlighted text is measured
    // as well as plain text.
    void Compute() {
        auto* grid = Find<qt::ResultGrid>(window_.get(), "t_ausgabe");
        Find<QLineEdit>(window_.get(), "e_hoehe")->setText("4");
        Find<QLineEdit>(window_.get(), "e_kante")->setText("6");
        window_->b_berechnenClick();
        // Solutions 1 to 3 selected, 1 current: 2 and 3 show the highlight colours.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
        // index() takes the row first, so the clicks land in column 1, on rows 1 and 3. With Shift
        // held, the second click extends the selection from the first.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          grid->visualRect(grid->model()->index(3, 1)).center());
        // No focus mark anywhere, so that each box holds only its text.
        QApplication::focusWidget()->clearFocus();
    }

    // `face`: the theme's window colour, which the bare window shows.
    void CheckEveryText(const QString& palette, const QColor& face) {
        // Grabs the window once and measures each text in that one picture. RGB32 gives the pixels
        // one known format. A failed check returns from this helper only; the caller goes on with
        // the test already marked as failed.
        const QImage picture = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Pictures are written only when the variable names a folder. Whether saving works has no
        // influence on the test.
        if (const QByteArray folder = qgetenv("PYRAMIDE_SCREENSHOTS"); !folder.isEmpty())
            picture.save(QStringLiteral("%1/qt-theme-%2.png").arg(QString::fromLocal8Bit(folder), palette));
        // The point lies left of the drawing, which starts at x = 39, and below it, in a window
        // 402 high. It shows that the theme has reached the window before a single text is judged.
        QCOMPARE(picture.pixelColor(10, 390), face);
        for (const auto& [name, box] : Texts()) {
            const Ink ink = Measure(picture, box);
            const QString where = QStringLiteral("%1 under %2: %3 on %4, %5:1")
                                      .arg(name, palette, QColor(ink.ink).name(), QColor(ink.background).name())
                                      .arg(ink.contrast, 0, 'f', 2);
            // A lone stray pixel could reach a high contrast by itself, so at least three have to
            // stand out before the box counts as showing text.
            QVERIFY2(ink.textPixels >= 3, qPrintable(where + " shows no text"));
            // 4.5:1 is the WCAG minimum (level AA) for text of normal size.
            QVERIFY2(ink.contrast >= 4.5, qPrintable(where));
        }
    }

private slots:
    void initTestCase() { UseGermanNumberFormat(); }
    // Runs after each test and each data row, also after a failed one. The window goes first, so
    // it does not live through the palette change; the next row then starts from the standard
    // colours. Tests that never set window_ leave it null, which reset() accepts.
    void cleanup() {
        window_.reset();
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // "name" becomes part of the picture's file name, so it has no blanks, unlike the row titles.
    // The error box and task dialog tests use the same rows.
    void everyTextReads_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << "light" << QApplication::style()->standardPalette();
        QTest::newRow("dark") << "dark" << DarkPalette();
        QTest::newRow("high contrast black") << "high-contrast-black" << HighContrastBlack();
        QTest::newRow("high contrast white") << "high-contrast-white" << HighContrastWhite();
    }
    void everyTextReads() {
        QFETCH(QString, name);
        QFETCH(QPalette, palette);
        // The palette is set before the window is built, so this covers starting up under a theme.
        // switchingThePaletteWhileRunning() covers the other order.
        QApplication::setPalette(palette);
        window_ = ShownWindow();
        Compute();
        CheckEveryText(name, palette.color(QPalette::Window));
    }

    // The error box follows the palette too: its text and its buttons' captions.
    void errorBoxReads_data() { everyTextReads_data(); }
    void errorBoxReads() {
        QFETCH(QString, name);
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        qt::ErrorBox box(QStringLiteral("pyramide"), QStringLiteral("\"abc\" is an invalid float."));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage picture = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (const QByteArray folder = qgetenv("PYRAMIDE_SCREENSHOTS"); !folder.isEmpty())
            picture.save(QStringLiteral("%1/qt-theme-error-box-%2.png").arg(QString::fromLocal8Bit(folder), name));
        QList<std::pair<QString, QRect>> texts;
        // Labels that are empty, hidden or showing a picture have no text to measure and would
        // fail the check for text pixels.
        for (auto* label : box.findChildren<QLabel*>())
            if (!label->text().isEmpty() && label->isVisible() && label->pixmap().isNull())
                texts.append({label->text().left(20), QRect(label->mapTo(&box, QPoint()), label->size())});
        // Starting 6 pixels in and taking 12 off the size trims 6 from each side, as Box() does
        // with an inset of 6.
        for (auto* button : box.findChildren<QPushButton*>())
            texts.append({button->text(), QRect(button->mapTo(&box, QPoint(6, 6)), button->size() - QSize(12, 12))});
        // Had the searches found nothing, the loop below would pass without checking a thing.
        QVERIFY(texts.size() >= 3);
        for (const auto& [text, where] : texts) {
            const Ink ink = Measure(picture, where);
            QVERIFY2(ink.textPixels >= 3, qPrintable(text + " shows no text"));
            QVERIFY2(ink.contrast >= 4.5, qPrintable(QStringLiteral("%1 under %2: %3:1").arg(text, name).arg(ink.contrast)));
        }
    }

    // The task dialog: its labels, fields, check boxes, buttons, message line and results.
    void taskDialogReads_data() { everyTextReads_data(); }
    void taskDialogReads() {
        QFETCH(QString, name);
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        window_ = ShownWindow();
        qt::TaskDialog* dialog = window_->OpenTaskDialog();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Takes a new picture and gathers the texts afresh on each call, because the message and
        // the results change what the dialog shows. A failed check leaves only this lambda.
        const auto measure = [&](const QString& what) {
            const QImage picture = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (const QByteArray folder = qgetenv("PYRAMIDE_SCREENSHOTS"); !folder.isEmpty())
                picture.save(QStringLiteral("%1/qt-theme-dialog-%2-%3.png").arg(QString::fromLocal8Bit(folder), what, name));
            QList<std::pair<QString, QRect>> texts;
            // Hidden widgets are passed over in silence, which is why the test makes sure that the
            // message is visible before measuring it.
            const auto add = [&](const QString& text, QWidget* widget, QRect box) {
                if (widget->isVisible())
                    texts.append({text, QRect(widget->mapTo(dialog, box.topLeft()), box.size())});
            };
            for (auto* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    add(label->text(), label, label->rect());
            // Disabled buttons are left out: WCAG sets no contrast for inactive controls.
            for (auto* button : dialog->findChildren<QPushButton*>())
                if (button->isEnabled())
                    add(button->text(), button, button->rect().adjusted(6, 6, -6, -6));
            // Cuts off the check mark's square at the left, taken to be as wide as the box is
            // high: a box 20 high loses 24 pixels, and the caption remains.
            for (auto* box : dialog->findChildren<QCheckBox*>())
                add(box->text(), box, box->rect().adjusted(box->height() + 4, 0, 0, 0));
            for (auto* field : dialog->findChildren<QLineEdit*>())
                add(field->objectName(), field, field->rect().adjusted(3, 3, -3, -3));
            auto* results = dialog->findChild<QTableWidget*>("results");
            for (int row = 0; row < results->rowCount(); ++row)
                for (int column = 0; column < results->columnCount(); ++column)
                    add(results->item(row, column)->text(), results->viewport(),
                        results->visualItemRect(results->item(row, column)).adjusted(2, 2, -2, -2));
            QVERIFY(texts.size() >= 12);
            for (const auto& [text, where] : texts) {
                const Ink ink = Measure(picture, where);
                QVERIFY2(ink.textPixels >= 3, qPrintable(text + " shows no text under " + name));
                QVERIFY2(ink.contrast >= 4.5,
                         qPrintable(QStringLiteral("%1 under %2: %3 on %4, %5:1")
                                        .arg(text, name, QColor(ink.ink).name(), QColor(ink.background).name())
                                        .arg(ink.contrast)));
            }
        };
        // "abc" is no number, so computing has to bring up the message line. The second round puts
        // in 4 and has to give result rows.
        dialog->findChild<QLineEdit*>("value1")->setText("6");
        dialog->findChild<QLineEdit*>("value2")->setText("abc");
        dialog->findChild<QPushButton*>("compute")->click();
        QVERIFY(dialog->findChild<QLabel*>("message")->isVisible());
        measure("message");
        dialog->findChild<QLineEdit*>("value2")->setText("4");
        dialog->findChild<QPushButton*>("compute")->click();
        QVERIFY(dialog->findChild<QTableWidget*>("results")->rowCount() > 0);
        // Takes away the focus mark, which would otherwise add its own pixels to a cell.
        dialog->findChild<QTableWidget*>("results")->clearFocus();
        measure("results");
    }

    void lightThemeKeepsTheBlueHeadline() {
        // No palette is set here: the test relies on the standard one that cleanup() leaves
        // behind.
        window_ = ShownWindow();
        const QImage picture = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(QColor(Measure(picture, Box("Label1", 0)).ink), QColor(0, 0, 255));
        // The yellow fields with black text stay, in every theme.
        QApplication::setPalette(DarkPalette());
        // The change of palette reaches the label through events, so the condition is tried again
        // until it holds or the time runs out.
        QTRY_VERIFY(Find<QLabel>(window_.get(), "Label1")->palette().color(QPalette::WindowText) != QColor(0, 0, 255));
        const QImage dark = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // After start-up the focus is in e_hoehe, so the "0" in e_kante is not drawn as selected
        // text and shows the field's own colours.
        const Ink field = Measure(dark, Box("e_kante", 3));
        QCOMPARE(QColor(field.background), QColor(255, 255, 0));
        QCOMPARE(QColor(field.ink), QColor(0, 0, 0));
    }

    // A theme switched while the program runs repaints the headline by the same rule.
    void switchingThePaletteWhileRunning() {
        window_ = ShownWindow();
        Compute();
        // One window lives through all three changes. The last returns to the standard palette, so
        // colours chosen for a dark ground have to be given up again.
        for (const auto& [name, palette] : {std::pair{QStringLiteral("dark-switched"), DarkPalette()},
                                            std::pair{QStringLiteral("high-contrast-black-switched"), HighContrastBlack()},
                                            std::pair{QStringLiteral("light-switched-back"),
                                                      QApplication::style()->standardPalette()}}) {
            QApplication::setPalette(palette);
            // Lets the window take in the new palette before its picture is taken.
            QCoreApplication::processEvents();
            CheckEveryText(name, palette.color(QPalette::Window));
        }
    }
};

PYRAMIDE_TEST_MAIN(ThemeTest)
#include "theme_test.moc"
