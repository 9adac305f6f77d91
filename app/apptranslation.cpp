/*
 * Tries Qt's own translations folder, then a translations folder beside the program, and installs
 * the Japanese qtbase catalogue from the first folder that both loads and installs.
 */
#include "app/apptranslation.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* installQtTranslation(QApplication& app) {
    // Qt's own folder first; a program shipped with its Qt libraries keeps them beside itself.
    const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    // Parented to the application, so an installed translator lives as long as the application
    // does.
    auto* translator = new QTranslator(&app);
    for (const QString& folder : folders) {
        if (translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                             folder) &&
            QCoreApplication::installTranslator(translator))
            return translator;
    }
    // No folder worked, so the unused translator is freed here.
    delete translator;
    return nullptr;
}
