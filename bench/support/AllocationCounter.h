#pragma once
// Counts every heap allocation of the benchmark process (operator new is replaced), so a
// benchmark can report the allocations made by a steady-state frame.

namespace bench {
long AllocationCount();
}
