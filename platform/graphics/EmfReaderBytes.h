#pragma once
// Little-endian fields of one metafile record. Every read is checked against
// the record's end, and counts are checked against the bytes left before
// anything is allocated for them, so a short or lying record throws
// EmfFormatError instead of reading past its end.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>

class EmfFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EmfRecordBytes {
public:
    explicit EmfRecordBytes(std::span<const std::byte> record) : m_record(record) {}

    std::size_t Size() const { return m_record.size(); }
    std::size_t Remaining() const { return m_record.size() - m_position; }

    void Seek(std::size_t offset)
    {
        if (offset > m_record.size())
            throw EmfFormatError("record offset past its end");
        m_position = offset;
    }

    std::uint32_t U32() { return Read<std::uint32_t>(); }
    std::int32_t I32() { return Read<std::int32_t>(); }
    std::int16_t I16() { return Read<std::int16_t>(); }
    float F32() { return Read<float>(); }

    // Throws unless count items of itemSize bytes are left, so a count read
    // from the file can size a buffer.
    void RequireItems(std::uint64_t count, std::size_t itemSize) const
    {
        if (count > Remaining() / itemSize)
            throw EmfFormatError("record count larger than its data");
    }

private:
    template <typename T>
    T Read()
    {
        static_assert(std::endian::native == std::endian::little, "metafiles are little-endian");
        if (Remaining() < sizeof(T))
            throw EmfFormatError("record shorter than its fields");
        T value;
        std::memcpy(&value, m_record.data() + m_position, sizeof(T));
        m_position += sizeof(T);
        return value;
    }

    std::span<const std::byte> m_record;
    std::size_t m_position = 0;
};
