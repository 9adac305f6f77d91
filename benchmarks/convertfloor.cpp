// The floor of `cashbook --convert-to csv` as a whole process: a plain Qt program that reads,
// decodes and splits a book and joins, encodes and writes it again, with no rule of the program.
//   cashbook_convert_floor FILE.csv OUTDIR
// ./bench times it the same way as the conversion and prints the conversion as a ratio to it.
#include "benchmarks/floor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    const floorbook::Rows rows = floorbook::load(args.at(1));
    const QString target = QDir(args.at(2)).filePath(QFileInfo(args.at(1)).fileName());
    return !rows.empty() && floorbook::save(target, rows) ? 0 : 1;
}
