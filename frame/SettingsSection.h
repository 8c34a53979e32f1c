#pragma once
// The settings section that holds the editor's own entries: the launch
// counter, the first page size and the export choices.
#include <QString>

inline const QString kSettingsSection = QStringLiteral("qrv");
