/*
 * Reads the int32 count that opens a record and throws CArchiveException, naming the counted
 * things, when the count is negative or above most.
 */
#include "model/RecordCount.h"

#include "platform/core/CArchive.h"
#include "platform/core/Exceptions.h"

#include <string>

int32_t ReadRecordCount(CArchive& ar, std::string_view things, std::int64_t most, std::string_view pastMost)
{
    int32_t count = 0;
    ar >> count;
    const std::string announced = "it announces ";
    if (count < 0)
        throw CArchiveException(announced + "a negative number of " + std::string(things) + " ("
                                + std::to_string(count) + ")");
    // The count is widened to int64 here, so a most of 0 accepts only an empty record.
    if (count > most)
        throw CArchiveException(announced + std::to_string(count) + " " + std::string(things) + ", "
                                + std::string(pastMost));
    return count;
}
