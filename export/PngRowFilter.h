#pragma once
// The PNG row filters (None, Sub, Up, Average, Paeth), the one for each row
// chosen as most PNG writers choose it: the filtered bytes, read as signed,
// with the least sum of magnitudes. It suits grey and colour rows; palette
// indexes are better left unfiltered.
#include <cstddef>
#include <vector>

class PngRowFilter {
public:
    // Rows of rowBytes bytes (filter byte not included) of bytesPerPixel
    // bytes a pixel.
    PngRowFilter(std::size_t rowBytes, std::size_t bytesPerPixel);

    // The row filtered, its filter byte first: rowBytes + 1 bytes, valid
    // until the next call. above is the row before it unfiltered, or null
    // when the row before it is not at hand (Up, Average and Paeth then
    // stand aside).
    const unsigned char* Filter(const unsigned char* row, const unsigned char* above);

private:
    std::size_t m_rowBytes;
    std::size_t m_bytesPerPixel;
    std::vector<unsigned char> m_best;
    std::vector<unsigned char> m_trial;
};
