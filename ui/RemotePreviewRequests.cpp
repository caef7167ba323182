/*
 * Creates the single signal relay on the first call to Instance.
 */
#include "RemotePreviewRequests.h"

RemotePreviewRequests &RemotePreviewRequests::Instance()
{
    static RemotePreviewRequests requests;
    return requests;
}
