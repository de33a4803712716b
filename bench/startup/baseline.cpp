// The baseline of what Qt itself costs: one window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label("Paliwex");
    label.setWindowTitle("Paliwex");
    label.resize(201, 329);
    label.show();
    return app.exec();
}
