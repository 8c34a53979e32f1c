#pragma once
// A whole number written in the settings file, as the settings' readers take
// it: a value that is no whole number in base ten, or lies outside the range
// its reader serves, is no value.
#include <QString>

#include <optional>

std::optional<int> BoundedSettingInt(const QString& text, int low, int high);
