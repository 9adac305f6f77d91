// Placeholder entry until the main window lands: shows the current cash book's cells.
#include "core/convert.h"

#include <QApplication>
#include <QTableWidget>

int main(int argc, char** argv) {
    // `--convert-to csv FILE` runs without a window, before any application object exists.
    if (isConvertCommand(argc, argv))
        return convertMain(argc, argv);
    QApplication app(argc, argv);
    QTableWidget table(15, 9);
    table.setWindowTitle(QStringLiteral("現金出納帳"));
    table.resize(900, 500);
    table.show();
    return app.exec();
}
