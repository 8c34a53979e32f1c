#pragma once
#include <ostream>

// Writes the items of `items` separated by single spaces, each by write(out, item).
template <class Items, class Write>
void WriteSpaced(std::ostream& out, const Items& items, Write write)
{
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out << ' ';
        first = false;
        write(out, item);
    }
}
