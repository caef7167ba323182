#pragma once

// The 200-square document: 200 squares of 10 mm along the top of a 6 m
// rectangle tube, 29 mm apart, sorted in tube order, and the machine it is
// planned on.  The NC production benchmarks measure it; the simulator test
// plays it.

#include "DispatchFixture.h"

#include <memory>
#include <vector>

constexpr int SquareRowCount = 200;
constexpr double SquareRowTubeLength = 6000.0;
constexpr double SquareRowPitch = 29.0;
constexpr double SquareRowSide = 10.0;
// The card takes one item per cycle.
constexpr int SquareRowCycleMicroseconds = 250;

struct SquareRow
{
    std::shared_ptr<CTubeDocument> document;
    std::vector<std::shared_ptr<CContourGroup>> groups;
};

// A row of squares from 50 mm on, sorted in tube order; by default the
// 200-square document.
inline SquareRow MakeSquareRow(int p_count = SquareRowCount, double p_tubeLength = SquareRowTubeLength,
                               double p_pitch = SquareRowPitch)
{
    SquareRow row;
    row.document = MakePlanDocument(p_tubeLength);
    for (int i = 0; i < p_count; ++i) {
        row.groups.push_back(row.document->CreateGroupFromEdges(
            SquareOnTop(-SquareRowSide / 2, 50.0 + p_pitch * i, SquareRowSide)));
        row.groups.back()->SetSortID(i + 1);
    }
    row.document->SetSorted(true);
    return row;
}

// A one-chuck machine that feeds the whole tube in steps of its Y1 stroke
// (100 to 600) and cuts at 100 mm/s.  The caller saves what it changes.
inline void SetSquareRowPlanParameters()
{
    CHardPara &hard = *GetHardPara();
    hard.m_interpCycle = SquareRowCycleMicroseconds;
    hard.m_machineType = 1;
    hard.m_enableLoopFeed = true;
    hard.m_enableAdvancedDynamicFeed = false;
    hard.m_y1CutStartPosition = 100;
    hard.m_y1CutEndPosition = 600;
    GetRawSysPara()->m_autoFeedSingleTubeLength = SquareRowTubeLength + 500.0;
    for (int layer = 0; layer < LayerCount; ++layer)
        GetLayerPara(layer)->m_cutSpeed = 100.0;
}
