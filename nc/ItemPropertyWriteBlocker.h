#pragma once

namespace NCAlgorithm {

// While one lives, the per-item recovery values written on its thread are
// dropped.  A time estimate runs copies of the plan's work parts, which write
// the same values under the same ids as the live run; those writes must not
// touch the backup that a resume relies on.  Reads are not affected.
class ItemPropertyWriteBlocker
{
public:
    ItemPropertyWriteBlocker();
    ~ItemPropertyWriteBlocker();
    ItemPropertyWriteBlocker(const ItemPropertyWriteBlocker &) = delete;
    ItemPropertyWriteBlocker &operator=(const ItemPropertyWriteBlocker &) = delete;

    // Whether a blocker lives on the calling thread.
    static bool IsBlocking();
};

} // namespace NCAlgorithm
