/*
 * Chooses a PNG filter per row by trying each filter and keeping the output whose bytes, read as
 * signed, have the least sum of magnitudes. FilterInto writes one filter's output and cost; Filter
 * runs them in turn, swapping two buffers so the cheapest so far stays in m_best.
 */
#include "export/PngRowFilter.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

enum Filter : unsigned char { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

unsigned char Paeth(int left, int up, int upLeft)
{
    // Picks whichever of left, up and up-left is nearest p, left first, then up, on ties: left 10,
    // up 20, upLeft 15 give p 15 and pick upLeft.
    const int p = left + up - upLeft;
    const int toLeft = std::abs(p - left);
    const int toUp = std::abs(p - up);
    const int toUpLeft = std::abs(p - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return static_cast<unsigned char>(left);
    return static_cast<unsigned char>(toUp <= toUpLeft ? up : upLeft);
}

// The byte that filter predicts from the bytes to its left, above and above
// left.
template <Filter filter>
int Predicted(int left, int up, int upLeft)
{
    if constexpr (filter == kSub)
        return left;
    else if constexpr (filter == kUp)
        return up;
    else if constexpr (filter == kAverage)
        return (left + up) / 2;
    else if constexpr (filter == kPaeth)
        return Paeth(left, up, upLeft);
    else
        return 0;
}

// The row filtered by filter into out (filter byte first); the sum of the
// filtered bytes' magnitudes, read as signed. above may be null for None and
// Sub alone.
template <Filter filter>
std::uint64_t FilterInto(const unsigned char* row, const unsigned char* above, std::size_t bytes, std::size_t bpp,
                         unsigned char* out)
{
    out[0] = filter;
    std::uint64_t cost = 0;
    const auto put = [&](std::size_t i, int left, int up, int upLeft) {
        // The subtraction wraps modulo 256; the cost reads 255 as -1, so small steps either way
        // are cheap.
        const auto filtered = static_cast<unsigned char>(row[i] - Predicted<filter>(left, up, upLeft));
        out[i + 1] = filtered;
        cost += static_cast<std::uint64_t>(std::abs(static_cast<signed char>(filtered)));
    };
    constexpr bool kReadsAbove = filter == kUp || filter == kAverage || filter == kPaeth;
    // The first pixel has nothing to its left.
    const std::size_t first = std::min(bpp, bytes);
    // The first pixel's bytes see left and up-left as 0, so Average predicts up / 2; first is
    // capped at bytes so a row shorter than a pixel is not overrun.
    for (std::size_t i = 0; i < first; ++i)
        put(i, 0, kReadsAbove ? above[i] : 0, 0);
    for (std::size_t i = first; i < bytes; ++i)
        put(i, row[i - bpp], kReadsAbove ? above[i] : 0, kReadsAbove ? above[i - bpp] : 0);
    return cost;
}

} // namespace

PngRowFilter::PngRowFilter(std::size_t rowBytes, std::size_t bytesPerPixel)
    : m_rowBytes(rowBytes), m_bytesPerPixel(bytesPerPixel), m_best(rowBytes + 1), m_trial(rowBytes + 1)
{
}

const unsigned char* PngRowFilter::Filter(const unsigned char* row, const unsigned char* above)
{
    const auto keepIfLess = [&](std::uint64_t cost, std::uint64_t& best) {
        if (cost < best) {
            best = cost;
            std::swap(m_best, m_trial);
        }
    };
    // None fills m_best first; a later filter replaces it only when strictly cheaper, so ties keep
    // the earlier filter, and the swaps are why the returned row is only valid until the next
    // call.
    std::uint64_t best = FilterInto<kNone>(row, above, m_rowBytes, m_bytesPerPixel, m_best.data());
    keepIfLess(FilterInto<kSub>(row, above, m_rowBytes, m_bytesPerPixel, m_trial.data()), best);
    // Without the row above, only None and Sub are tried.
    if (above) {
        keepIfLess(FilterInto<kUp>(row, above, m_rowBytes, m_bytesPerPixel, m_trial.data()), best);
        keepIfLess(FilterInto<kAverage>(row, above, m_rowBytes, m_bytesPerPixel, m_trial.data()), best);
        keepIfLess(FilterInto<kPaeth>(row, above, m_rowBytes, m_bytesPerPixel, m_trial.data()), best);
    }
    return m_best.data();
}
