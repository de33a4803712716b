/*
 * Builds the plain-Qt window behind PlainBaseline. A heap-held Widgets holds the window, both line
 * edits and the layout. Enter in the first edit sets the second's text to "0,1", and each change
 * of that text calls `written`.
 */
#include "PlainBaseline.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// Members are destroyed in reverse order, so the layout and the edits go before the window that
// parents them, and the window never deletes them a second time.
struct PlainBaseline::Widgets {
    QWidget window;
    QLineEdit input{QStringLiteral("5"), &window};
    QLineEdit output{&window};
    QVBoxLayout layout{&window};
};

PlainBaseline::PlainBaseline(std::function<void()> written)
    : widgets_(std::make_unique<Widgets>()) {
    widgets_->layout.addWidget(&widgets_->input);
    widgets_->layout.addWidget(&widgets_->output);
    QLineEdit* output = &widgets_->output;
    QObject::connect(&widgets_->input, &QLineEdit::returnPressed, output,
                     [output] { output->setText(QStringLiteral("0,1")); });
    // textChanged also fires when ClearResult empties the edit, so `written` runs then too; a
    // caller timing Enter must reset its record after clearing.
    QObject::connect(output, &QLineEdit::textChanged, output,
                     [written = std::move(written)] { written(); });
}

PlainBaseline::~PlainBaseline() = default;

bool PlainBaseline::Show() {
    widgets_->window.move(600, 128);
    widgets_->window.show();
    return QTest::qWaitForWindowExposed(&widgets_->window);
}

void PlainBaseline::ClearResult() {
    widgets_->output.clear();
}

void PlainBaseline::PressEnter() {
    QTest::keyClick(&widgets_->input, Qt::Key_Return);
}

const char* PlainBaseline::Name() {
    return "plain QLineEdit and slot";
}

std::string PlainBaseline::PlatformName() {
    return QGuiApplication::platformName().toStdString();
}
