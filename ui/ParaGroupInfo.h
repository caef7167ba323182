#pragma once

#include <QString>

struct CParaDataInfo;

// One page of a parameter group widget in tree mode: the top-level item
// (group) and the child item (title) that show a range of a parameter table,
// first to last index inclusive, laid out in that many columns.
struct CParaGroupInfo
{
    QString groupName;
    QString pageTitle;
    const CParaDataInfo *table = nullptr;
    int first = -1;
    int last = -1;
    int columns = 1;
    int verticalSpacing = 10;
    int horizontalSpacing = 5;
};

// One page of a parameter group widget in list mode: a list row with that
// title over a range of a parameter table.
struct CParaPageInfo
{
    QString pageTitle;
    const CParaDataInfo *table = nullptr;
    int first = -1;
    int last = -1;
    int columns = 1;
    int verticalSpacing = 10;
    int horizontalSpacing = 5;
};
