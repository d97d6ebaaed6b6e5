#pragma once

namespace core {

// Whatever sets up a selection panel: the list controllers of the selection screen, and the
// content records that are handed to them as header data (those leave both operations empty).
class ISelectionPan {
public:
    virtual ~ISelectionPan() = default;
    // Fills the panel from a header record (a category or a test record).
    virtual void SetupSelectionPan(ISelectionPan& data) = 0;
    // The panel has become the visible list.
    virtual void OnPanSelelected(bool isSelected) = 0;

protected:
    ISelectionPan() = default;
    ISelectionPan(const ISelectionPan&) = default;
    ISelectionPan& operator=(const ISelectionPan&) = default;
    ISelectionPan(ISelectionPan&&) = default;
    ISelectionPan& operator=(ISelectionPan&&) = default;
};

}  // namespace core
