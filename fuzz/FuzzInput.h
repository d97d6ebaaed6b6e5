#pragma once
// Shared by the harnesses: the input as text, and a log that keeps quiet, since every damaged
// input is logged and the fuzzer would spend its time printing.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/platform/Log.h"

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void Quiet() {
    static const bool once = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)once;
}

}  // namespace fuzz
