/*
 * Turns int32, float and bool values into fixed little-endian byte groups and moves them through
 * one target chosen at construction: an output stream, an in-memory string or an input stream.
 * Writes go to the string when there is one, else to the output stream; reads come only from the
 * input stream. Using a loading archive to write, or a storing one to read, throws
 * CArchiveException from Sink or Source.
 */
#include "platform/core/CArchive.h"

#include "platform/core/Exceptions.h"

#include <bit>
#include <istream>
#include <ostream>

namespace {

// Least significant byte first on any host: 0x12345678 is stored as the bytes 78 56 34 12.
void StoreUint32(uint32_t value, unsigned char* bytes)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(value >> (8 * i));
}

// The inverse of StoreUint32: the bytes 78 56 34 12 give 0x12345678 again.
uint32_t LoadUint32(const unsigned char* bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return value;
}

} // namespace

CArchive::CArchive(std::ostream& sink) : m_mode(store), m_sink(&sink) {}

CArchive::CArchive(std::string& buffer) : m_mode(store), m_buffer(&buffer) {}

CArchive::CArchive(std::istream& source) : m_mode(load), m_source(&source) {}

std::ostream& CArchive::Sink() const
{
    if (!m_sink)
        throw CArchiveException("writing to an archive that is loading");
    return *m_sink;
}

std::istream& CArchive::Source() const
{
    if (!m_source)
        throw CArchiveException("reading from an archive that is storing");
    return *m_source;
}

bool CArchive::IsAtEnd() const
{
    std::istream& source = Source();
    return source.peek() == std::istream::traits_type::eof();
}

std::string CArchive::SourceStart(std::size_t count) const
{
    std::istream& source = Source();
    // After a read that hit the end, failbit is set and tellg would return -1, so the state is
    // cleared first.
    source.clear();
    const std::istream::pos_type position = source.tellg();
    // A source that cannot report its position could not be put back there, so nothing is read.
    if (position == std::istream::pos_type(-1))
        return {};
    std::string start(count, '\0');
    source.seekg(0);
    source.read(start.data(), static_cast<std::streamsize>(count));
    // A source shorter than count leaves fewer bytes; the string shrinks to those read.
    start.resize(static_cast<std::size_t>(source.gcount()));
    // The short read set eofbit and failbit, which would make the seekg back fail.
    source.clear();
    source.seekg(position);
    return start;
}

void CArchive::WriteBytes(const unsigned char* bytes, int count)
{
    // The string grows without a failure check; only lack of memory can stop it.
    if (m_buffer) {
        m_buffer->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
        return;
    }
    if (!Sink().write(reinterpret_cast<const char*>(bytes), count))
        throw CFileException("the data could not be written");
}

void CArchive::ReadBytes(unsigned char* bytes, int count)
{
    std::istream& source = Source();
    source.read(reinterpret_cast<char*>(bytes), count);
    // A short read is not undone: the bytes it did get stay consumed.
    if (source.gcount() != count)
        throw CArchiveException("the file ends before the data it announces");
}

CArchive& CArchive::operator<<(int32_t value)
{
    unsigned char bytes[4];
    StoreUint32(static_cast<uint32_t>(value), bytes);
    WriteBytes(bytes, 4);
    return *this;
}

CArchive& CArchive::operator<<(float value)
{
    unsigned char bytes[4];
    // bit_cast keeps the exact bit pattern, NaN payloads included.
    StoreUint32(std::bit_cast<uint32_t>(value), bytes);
    WriteBytes(bytes, 4);
    return *this;
}

CArchive& CArchive::operator<<(bool value)
{
    const unsigned char byte = value ? 1 : 0;
    WriteBytes(&byte, 1);
    return *this;
}

CArchive& CArchive::operator>>(int32_t& value)
{
    unsigned char bytes[4];
    ReadBytes(bytes, 4);
    value = static_cast<int32_t>(LoadUint32(bytes));
    return *this;
}

CArchive& CArchive::operator>>(float& value)
{
    unsigned char bytes[4];
    ReadBytes(bytes, 4);
    value = std::bit_cast<float>(LoadUint32(bytes));
    return *this;
}

CArchive& CArchive::operator>>(bool& value)
{
    unsigned char byte = 0;
    ReadBytes(&byte, 1);
    // Any nonzero byte reads as true, not just 1.
    value = byte != 0;
    return *this;
}
