#pragma once
// The counts that open a document (its words) and each word record (its
// letters), read and checked in one place.
#include <cstdint>
#include <string_view>

class CArchive;

// Reads the count of `things` ("words", "letters") that opens a record and
// returns it. Throws CArchiveException, before anything counted is read, for
// a negative count and for one above `most`; that second message ends with
// `pastMost`, which says what `most` stands for.
int32_t ReadRecordCount(CArchive& ar, std::string_view things, std::int64_t most, std::string_view pastMost);
