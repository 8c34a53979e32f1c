#pragma once
// The settings section that holds the editor's own entries: the launch
// counter, the first page size and the export choices.
#include <QString>

inline const QString kSettingsSection = QStringLiteral("qrv");

// The export quality that the exports use and the Export Quality command
// shows. Every int has a picture size (export/ExportSize.h), so every whole
// number in 32 bits is served as stored; any other value reads as the default.
int StoredExportQuality();
