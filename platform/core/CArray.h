#pragma once
// The framework's typed array: a growable array whose indexed access is
// bounds-tested. Any index below 0 or not below the count throws
// CInvalidArgException before anything is changed. ALLOCATOR is where the
// elements are kept; an array made without one uses the default allocator.
#include "platform/core/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

template <typename TYPE, typename ARG_TYPE = const TYPE&, typename ALLOCATOR = std::allocator<TYPE>>
class CArray {
public:
    CArray() = default;
    explicit CArray(const ALLOCATOR& allocator) : m_items(allocator) {}

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }

    const TYPE& GetAt(int index) const { return m_items[Checked(index)]; }
    TYPE& ElementAt(int index) { return m_items[Checked(index)]; }
    TYPE& operator[](int index) { return ElementAt(index); }
    const TYPE& operator[](int index) const { return GetAt(index); }

    // Returns the index of the new element.
    int Add(ARG_TYPE value)
    {
        m_items.push_back(value);
        return GetSize() - 1;
    }
    void RemoveAt(int index, int count = 1)
    {
        if (index < 0 || count < 0 || count > GetSize() - index)
            throw CInvalidArgException();
        const auto first = std::next(m_items.begin(), index);
        m_items.erase(first, std::next(first, count));
    }
    void RemoveAll() { m_items.clear(); }
    // Makes room for count elements without changing the size, so that
    // adding up to count elements allocates nothing more. Room that grows at
    // least doubles, so that reserving a little more each time costs no
    // more than adding one element at a time.
    void Reserve(int count)
    {
        const auto wanted = static_cast<std::size_t>(count > 0 ? count : 0);
        if (wanted > m_items.capacity())
            m_items.reserve(std::max(wanted, 2 * m_items.capacity()));
    }

    // Iteration for range-for; the indexed accessors stay the checked road.
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::size_t Checked(int index) const
    {
        if (index < 0 || index >= GetSize())
            throw CInvalidArgException();
        return static_cast<std::size_t>(index);
    }

    std::vector<TYPE, ALLOCATOR> m_items;
};
