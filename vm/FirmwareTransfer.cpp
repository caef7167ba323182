/*
 * Feeds an image to a callback one block at a time, checking the shared continue flag before each
 * block and publishing the progress after it.
 */
#include "vm/FirmwareTransfer.h"

#include "params/ParaLiveValues.h"

#include <algorithm>

// p_blockBytes must be positive, or the offset would never advance.
int TransferFirmware(const QByteArray &p_image, int p_blockBytes,
                     const std::function<int(int p_offset, const QList<int> &p_bytes)> &p_writeBlock)
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_firmwareProgress = 0;
    sys.m_firmwareContinue = true;
    for (int offset = 0; offset < p_image.size();) {
        if (!sys.m_firmwareContinue) {
            sys.m_firmwareProgress = 0;
            return 1;
        }
        // The last block may be shorter: 1000 bytes in blocks of 256 end with 232.
        const int size = std::min(p_blockBytes, int(p_image.size()) - offset);
        QList<int> bytes;
        bytes.reserve(size);
        for (int i = 0; i < size; ++i)
            bytes << int(uint8_t(p_image[offset + i]));
        const int result = p_writeBlock(offset, bytes);
        if (result != 1) {
            sys.m_firmwareProgress = -1;
            sys.m_firmwareContinue = false;
            return result;
        }
        offset += size;
        // The product is 64-bit because an int would overflow beyond about 21 MB.
        sys.m_firmwareProgress = int(qint64(offset) * 100 / p_image.size());
    }
    sys.m_firmwareProgress = 100;
    return 1;
}

int RefuseFirmwareTransfer()
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_firmwareContinue = false;
    sys.m_firmwareProgress = -1;
    return -2;
}
