#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

// Sends a firmware image in blocks of at most p_blockBytes, each through
// p_writeBlock(offset, bytes), and keeps the two values the update dialog
// watches from the GUI thread: the progress (0 to 100, -1 after a failed
// block) and the continue flag, which the dialog clears to cancel.  A cancel
// seen before a block ends the transfer with progress 0.  Returns 1 (also for
// an empty image and a cancel), or the failed block's result.
int TransferFirmware(const QByteArray &p_image, int p_blockBytes,
                     const std::function<int(int p_offset, const QList<int> &p_bytes)> &p_writeBlock);

// A download refused before it began: progress -1 and the continue flag
// cleared, so that the dialog waiting on them ends.  Returns -2 (a failure).
int RefuseFirmwareTransfer();
