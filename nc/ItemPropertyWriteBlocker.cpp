#include "nc/ItemPropertyWriteBlocker.h"

namespace NCAlgorithm {

namespace {

// Blockers nest, so a count rather than a flag.
thread_local int t_writeBlockers = 0;

} // namespace

ItemPropertyWriteBlocker::ItemPropertyWriteBlocker()
{
    ++t_writeBlockers;
}

ItemPropertyWriteBlocker::~ItemPropertyWriteBlocker()
{
    --t_writeBlockers;
}

bool ItemPropertyWriteBlocker::IsBlocking()
{
    return t_writeBlockers > 0;
}

} // namespace NCAlgorithm
