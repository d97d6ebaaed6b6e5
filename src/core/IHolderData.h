#pragma once

namespace core {

// The base of records shown as items of a list (tests, levels). `index` is the record's position
// in the list on screen, written by the selection flow each time it fills a list; it is neither
// content nor saved. Records are plain values owned by whoever holds the list.
struct IHolderData {
    int index = 0;

protected:
    IHolderData() = default;
    IHolderData(const IHolderData&) = default;
    IHolderData& operator=(const IHolderData&) = default;
    IHolderData(IHolderData&&) = default;
    IHolderData& operator=(IHolderData&&) = default;
    ~IHolderData() = default;
};

}  // namespace core
