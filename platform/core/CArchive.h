#pragma once
// The binary archive: fixed-width little-endian primitives over a byte stream,
// in one direction (storing or loading) chosen at construction.
//   int32   4 bytes, two's complement, little-endian
//   float   4 bytes, the IEEE single's bits as held in memory, little-endian
//   bool    1 byte, written as 0 or 1, read as true when the byte is not 0
// There is no header, type tag or padding: reader and writer must agree on
// the order of items.
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

class CArchive {
public:
    enum Mode { store, load };

    // A storing archive writing to sink. A write the stream refuses throws
    // CFileException.
    explicit CArchive(std::ostream& sink);
    // A storing archive appending to buffer in memory; it never fails but
    // for lack of memory (std::bad_alloc).
    explicit CArchive(std::string& buffer);
    // A loading archive reading from source. Reading an item that the
    // source does not hold whole throws CArchiveException; the bytes of the
    // cut item are consumed.
    explicit CArchive(std::istream& source);

    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsStoring() const { return m_mode == store; }

    // Loading only: true when every byte of the source has been read.
    bool IsAtEnd() const;
    // Loading only: the source's first `count` bytes (fewer when it is
    // shorter; none when it cannot seek), read again from its start. The
    // read position is restored, and a failed read is cleared first.
    std::string SourceStart(std::size_t count) const;

    CArchive& operator<<(int32_t value);
    CArchive& operator<<(float value);
    CArchive& operator<<(bool value);
    CArchive& operator>>(int32_t& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(bool& value);

private:
    void WriteBytes(const unsigned char* bytes, int count);
    void ReadBytes(unsigned char* bytes, int count);
    std::ostream& Sink() const;
    std::istream& Source() const;

    Mode m_mode;
    std::ostream* m_sink = nullptr;
    std::string* m_buffer = nullptr;
    std::istream* m_source = nullptr;
};
