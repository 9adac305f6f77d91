// Placeholder entry until the main window lands: shows the current cash book's cells.
#include <QApplication>
#include <QTableWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTableWidget table(15, 9);
    table.setWindowTitle(QStringLiteral("現金出納帳"));
    table.resize(900, 500);
    table.show();
    return app.exec();
}
