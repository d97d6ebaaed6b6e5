#pragma once
// A player's choice among a few fixed values (a text size, a daily goal), kept in the
// preferences under one key: read back as one of the values whatever the file holds, and stepped
// to the next value in turn. Free functions over the preferences; nothing to own.

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/platform/Prefs.h"

namespace ui {

// The stored value; `fallback` when none, or one not among `values`, is stored.
template <std::size_t N>
int StoredChoice(const char* key, const std::array<int, N>& values, int fallback) {
    const int stored = engine::Prefs::GetInt(key, fallback);
    return std::find(values.begin(), values.end(), stored) != values.end() ? stored : fallback;
}

// Stores the value after the current one, the first after the last, and returns it.
template <std::size_t N>
int StoreNextChoice(const char* key, const std::array<int, N>& values, int fallback) {
    const auto at = std::find(values.begin(), values.end(), StoredChoice(key, values, fallback));
    const int next = at + 1 >= values.end() ? values.front() : *(at + 1);
    engine::Prefs::SetInt(key, next);
    return next;
}

}  // namespace ui
