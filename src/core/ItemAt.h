#pragma once
// The bounds check every position read from a file or a selection goes through: a position that
// names no element gives nothing (false, nullptr), never an element out of range.

#include <cstddef>

namespace core {

// Whether a position from a file or a selection names an element of the list.
template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

// The element at a position of a list read from a file, or nullptr out of range.
template <class List>
auto* ItemAt(List& list, int index) {
    return HasIndex(list, index) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace core
