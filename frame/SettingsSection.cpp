/*
 * Reads the export quality from the application's settings, or returns the default when no
 * application object exists yet.
 */
#include "frame/SettingsSection.h"

#include "export/ExportSettings.h"
#include "export/ExportSize.h"
#include "platform/ui/CWinAppEx.h"

#include <climits>

int StoredExportQuality()
{
    const CWinAppEx* app = AfxGetApp();
    return app ? app->GetProfileInt(kSettingsSection, QString::fromLatin1(kExportQualityEntry), kDefaultExportQuality,
                                    INT_MIN, INT_MAX)
               : kDefaultExportQuality;
}
