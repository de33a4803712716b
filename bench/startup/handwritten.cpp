// The main window written by hand on Qt Widgets, with no toolkit between: the
// same widgets at the same fixed places, in the same fonts and stacking order,
// showing at start-up what the program shows, pixel for pixel (a test keeps it
// so). The limit the program's start-up is measured against.
#include "BLicz.xpm"
#include "icons/paliwex-16.xpm"
#include "icons/paliwex-32.xpm"

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTranslator>
#include <QWidget>

#ifndef PALIWEX_FONT_DIR
// The directory of the three TrueType fonts registered in main, when the build names none.
#define PALIWEX_FONT_DIR "/usr/share/wine/fonts"
#endif

namespace {

QFont Font(const char* family, bool bold) {
    QFont font{QLatin1String(family)};
    // The size is in pixels, not points, so the text keeps the same pixel size whatever the
    // screen's resolution.
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

// Tahoma Bold as its bitmap strikes draw it, spaced by their own widths.
QFont TahomaBold() {
    QFont font = Font("Tahoma", true);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The "Oblicz" button: its picture left of its caption, both centred, and
// etched while it is disabled.
class GlyphButton : public QPushButton {
public:
    explicit GlyphButton(QWidget* parent) : QPushButton(parent) {
        // The image goes to ARGB32 so that its pixels can carry alpha. The bottom-left pixel's
        // colour is taken as the background, and every pixel of that exact colour is made fully
        // transparent.
        QImage image = QImage(BLicz_xpm).convertToFormat(QImage::Format_ARGB32);
        const QRgb transparent = image.pixel(0, image.height() - 1);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == transparent) {
                    image.setPixel(x, y, qRgba(0, 0, 0, 0));
                }
            }
        }
        normal_ = QPixmap::fromImage(image);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        // The button has a 2-pixel frame on each side and 4 pixels between the picture and the
        // caption.
        constexpr int border = 2, spacing = 4;
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);
        const QFontMetrics metrics(font());
        const QSize caption(metrics.horizontalAdvance(text()), metrics.height());
        const int innerWidth = width() - 2 * border, innerHeight = height() - 2 * border;
        // Picture and caption are centred as one block; the +1 puts an odd leftover pixel on the
        // left. With a 169-pixel button, innerWidth is 165. A 16-pixel picture and a 40-pixel
        // caption make a 60-pixel block, so (165 - 60 + 1) / 2 = 53 and left = 55.
        const int left =
            border + (innerWidth - (normal_.width() + spacing + caption.width()) + 1) / 2;
        // The picture and the caption are each centred vertically on their own height, so a taller
        // picture does not move the text.
        const QPoint glyph(left, border + (innerHeight - normal_.height() + 1) / 2);
        const QRect text(left + normal_.width() + spacing,
                         border + (innerHeight - caption.height() + 1) / 2, caption.width(),
                         caption.height());
        if (isEnabled()) {
            painter.drawPixmap(glyph, normal_);
            painter.setPen(palette().color(QPalette::ButtonText));
        } else {
            // The greyed picture is made once, on the first paint while disabled, from the
            // application's palette, and is then reused. normal_ never changes after construction,
            // so the copy never goes stale.
            if (disabled_.isNull()) {
                QStyleOption plain;
                plain.palette = QGuiApplication::palette();
                disabled_ = style()->generatedIconPixmap(QIcon::Disabled, normal_, &plain);
            }
            painter.drawPixmap(glyph, disabled_);
            // The etched look comes from the caption in the Light colour one pixel down and right.
            // The drawText below then paints it again in Dark at its own place.
            painter.setPen(palette().color(QPalette::Light));
            painter.drawText(text.translated(1, 1), Qt::AlignLeft | Qt::AlignTop,
                             QPushButton::text());
            painter.setPen(palette().color(QPalette::Dark));
        }
        // One drawText serves both states; the pen chosen in the branch above sets its colour.
        painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, QPushButton::text());
    }

private:
    QPixmap normal_;
    QPixmap disabled_;
};

QLabel* Label(QWidget* parent, const char* text, QRect place) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(place);
    return label;
}

// An edit's frame is drawn around its own window colour: the field's white.
QLineEdit* Edit(QWidget* parent, QRect place) {
    auto* edit = new QLineEdit(parent);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    edit->setPalette(palette);
    edit->setGeometry(place);
    return edit;
}

QRadioButton* Radio(QWidget* parent, const char* text, QRect place, bool checked = false) {
    auto* radio = new QRadioButton(QString::fromUtf8(text), parent);
    // With auto-exclusion off, sibling radios do not uncheck each other, so each keeps the checked
    // state it is given here.
    radio->setAutoExclusive(false);
    radio->setChecked(checked);
    radio->setGeometry(place);
    return radio;
}

QGroupBox* Box(QWidget* parent, const char* title, QRect place) {
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    box->setGeometry(place);
    return box;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTranslator translator;
    // Qt's own translation for the system locale is installed only when the file is found;
    // otherwise Qt's strings stay untranslated.
    if (translator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&translator);
    }
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.paliwex.Paliwex"));
    QIcon icon;
    // Both sizes go into one icon, and the platform picks the size it needs.
    icon.addPixmap(QPixmap::fromImage(QImage(paliwex_16)));
    icon.addPixmap(QPixmap::fromImage(QImage(paliwex_32)));
    QApplication::setWindowIcon(icon);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    // The fonts are registered before any widget exists, so the family names used below resolve to
    // them. A file that fails to load is passed over.
    for (const char* file : {"ms_sans_serif.ttf", "tahoma.ttf", "tahomabd.ttf"}) {
        QFontDatabase::addApplicationFont(QStringLiteral(PALIWEX_FONT_DIR "/") +
                                          QLatin1String(file));
    }

    // With CustomizeWindowHint, only the listed buttons appear: there is no maximise button.
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                Qt::WindowMinimizeButtonHint);
    window.setWindowTitle(QStringLiteral("Paliwex"));
    window.setFont(Font("MS Sans Serif", false));
    // The fixed height is 18 pixels of menu bar plus the 329-pixel client area below it.
    window.setFixedSize(201, 347);
    window.move(264, 128);

    auto* menu = new QMenuBar(&window);
    menu->addAction(QStringLiteral("&Koniec"));
    menu->addAction(QStringLiteral("&O Programie"));
    menu->setGeometry(0, 0, 201, 18);
    auto* client = new QWidget(&window);
    client->setGeometry(0, 18, 201, 329);

    const QFont tahomaBold = TahomaBold();
    // The warning and the frame are created before the boxes and the button, so they lie beneath
    // those later siblings, and they start hidden.
    QLabel* warning = Label(client, "Używaj tylko cyfr!", {48, 190, 103, 11});
    warning->setFont(tahomaBold);
    QPalette red = warning->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    warning->setPalette(red);
    warning->hide();
    auto* frame = new QWidget(client);
    frame->setGeometry(16, 184, 169, 25);
    frame->hide();

    QGroupBox* ratio = Box(client, "Podaj stosunek oleju do benzyny", {8, 8, 185, 57});
    Label(ratio, "1 :", {16, 24, 12, 13});
    QLineEdit* ratioEdit = Edit(ratio, {32, 21, 49, 21});
    QGroupBox* amount = Box(client, "Podaj ilość komponentu", {8, 72, 185, 105});
    Edit(amount, {16, 24, 81, 21});
    Radio(amount, "litrów", {104, 18, 57, 17}, true);
    Radio(amount, "mililitrów", {104, 37, 73, 17});
    // This box is a child of the client, not of `amount`, though it lies inside amount's area; it
    // is created later and so is drawn on top.
    QGroupBox* kind = Box(client, "Wybierz rodzaj komponentu", {16, 128, 169, 41});
    Radio(kind, "benzyna", {8, 16, 65, 17}, true);
    Radio(kind, "olej", {96, 16, 41, 17});
    // The button takes the frame's place exactly and starts disabled, so at start-up it is painted
    // etched.
    auto* button = new GlyphButton(client);
    button->setText(QStringLiteral("Oblicz"));
    button->setFont(tahomaBold);
    button->setGeometry(16, 184, 169, 25);
    button->setEnabled(false);
    QGroupBox* result = Box(client, "Wynik", {8, 216, 185, 105});
    Label(result, "Do sporządzenia mieszanki o poda-", {8, 16, 167, 13});
    Label(result, "nym stosunku potrzebujesz jeszcze:", {8, 32, 168, 13});
    // The empty 4-pixel label has no text to show, but it is still created as one of the window's
    // widgets.
    Label(result, "", {128, 80, 4, 13});
    QLineEdit* resultEdit = Edit(result, {8, 54, 89, 21});
    resultEdit->setReadOnly(true);
    resultEdit->setFont(tahomaBold);
    Radio(result, "litrów", {104, 47, 73, 17}, true);
    Radio(result, "mililitrów", {104, 63, 65, 17});

    // The ratio edit takes focus before the window shows, so the window's first paint already has
    // its caret there.
    ratioEdit->setFocus();
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
