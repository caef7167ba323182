#pragma once

#include <QString>
#include <QVariant>

#include <vector>

class CVorlanWebClient;

// One call waiting in the JSON client's queue: the request operation to run,
// with the values it reads in the order it reads them.  A call without an
// operation is skipped.
struct CWebClientCall
{
    using Callback = bool (CVorlanWebClient::*)(const std::vector<QVariant> &);

    Callback callback = nullptr;
    std::vector<QVariant> arguments;
    QString description;
};
