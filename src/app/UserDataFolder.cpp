/*
 * Places the data folder under Qt's generic data location; the window's call also points the core
 * at it and creates it.
 */
#include "app/UserDataFolder.h"

#include <QDir>
#include <QStandardPaths>

#include "core/DataFolder.h"

namespace userdata {

std::string FolderPath() {
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return (home + QStringLiteral("/mirvane/data")).toStdString();
}

bool UseForWindow() {
    const std::string folder = FolderPath();
    datafolder::SetFolder(folder);
    // mkpath also succeeds when the folder already exists.
    return QDir().mkpath(QString::fromStdString(folder));
}

}  // namespace userdata
