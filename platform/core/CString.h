#pragma once
// A string of UTF-16 code units, one character per code unit, with no
// normalisation: the two halves of a surrogate pair are two characters.
#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(std::u16string text) : m_text(std::move(text)) {}
    CString(const char16_t* text) : m_text(text) {}

    // Conversions at the edges of the program (file names, settings, UI).
    static CString FromUtf8(std::string_view utf8);
    std::string ToUtf8() const;

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    // The code unit at index; the caller keeps index inside the string.
    char16_t GetAt(int index) const { return m_text.at(static_cast<std::size_t>(index)); }
    char16_t operator[](int index) const { return GetAt(index); }

    // Index of the first occurrence of sub, or -1.
    int Find(const CString& sub, int start = 0) const;

    CString& operator+=(const CString& other)
    {
        m_text += other.m_text;
        return *this;
    }
    friend CString operator+(CString left, const CString& right) { return left += right; }
    friend bool operator==(const CString&, const CString&) = default;

    const std::u16string& Text() const { return m_text; }

private:
    std::u16string m_text;
};
