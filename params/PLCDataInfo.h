#pragma once

#include <QList>
#include <QString>

// One argument of a PLC step: the GUID of the manual-table entry that
// describes it and its value as text.
struct CPLCParaData
{
    QString ParaID;
    QString ParaValStr;
};

// One PLC step: a registered action name and its arguments.
struct CPLCDataInfo
{
    QString ActionCmd;
    QList<CPLCParaData> PLCParaDataList;
};

// One custom PLC group; isButton gives the group a button of its own.
struct CPLCGroupInfo
{
    QString groupName;
    bool isButton = false;
    QList<CPLCDataInfo> dataList;
};
