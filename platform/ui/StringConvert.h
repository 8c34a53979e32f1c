#pragma once
// CString (UTF-16) and QString hold the same code units; these convert at the
// edge between the window-free layers and Qt.
#include "platform/core/CString.h"

#include <QString>

inline QString ToQString(const CString& text)
{
    return QString::fromUtf16(text.Text().data(), static_cast<qsizetype>(text.Text().size()));
}

inline CString ToCString(const QString& text)
{
    return CString(std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                                  static_cast<std::size_t>(text.size())));
}
