/*
 * Owns at most one hidapi handle, and a null handle means closed in every method.
 */
#include "HidApiReportSource.h"

#include <hidapi/hidapi.h>

#include <QByteArray>

CHidApiReportSource::~CHidApiReportSource()
{
    Close();
}

bool CHidApiReportSource::OpenFirst(uint16_t p_vendorId, uint16_t p_productId)
{
    Close();
    if (hid_init() != 0)
        return false;
    hid_device_info *devices = hid_enumerate(p_vendorId, p_productId);
    for (const hid_device_info *info = devices; info; info = info->next) {
        // hid_enumerate takes an id of 0 as a wildcard, so both ids are compared again.
        if (info->vendor_id == p_vendorId && info->product_id == p_productId) {
            m_device = hid_open_path(info->path);
            // Only the first match is tried; if it does not open, the handle stays null.
            break;
        }
    }
    // The path belongs to this list, so the list is freed after the open.
    hid_free_enumeration(devices);
    return m_device != nullptr;
}

void CHidApiReportSource::Close()
{
    if (!m_device)
        return;
    hid_close(m_device);
    m_device = nullptr;
}

bool CHidApiReportSource::IsOpen() const
{
    return m_device != nullptr;
}

int CHidApiReportSource::Read(uint8_t *p_buffer, int p_size, int p_timeoutMs)
{
    if (!m_device)
        return -1;
    return hid_read_timeout(m_device, p_buffer, size_t(p_size), p_timeoutMs);
}
