/*
 * Parses trimmed base-ten text into an int within [low, high] inclusive, or nothing.
 */
#include "platform/ui/SettingNumber.h"

std::optional<int> BoundedSettingInt(const QString& text, int low, int high)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return static_cast<int>(value);
}
