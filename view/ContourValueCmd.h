#pragma once

#include "view/ContourAttributeCmd.h"

#include <set>
#include <utility>
#include <vector>

// A command that sets one value on a set of contours and keeps each
// contour's value before and after.  The after value is read back from the
// contour, since the contour's setter may refuse the change; undo and redo
// only write the kept values back.
template <typename Value>
class CContourValueCmd : public CContourAttributeCmd
{
public:
    using ValueList = std::vector<std::pair<CTubeContour *, Value>>;

    void Activate() override
    {
        m_lengthBefore = TubeLength();
        // A contour listed twice is changed and recorded once.
        std::vector<CTubeContour *> contours;
        std::set<CTubeContour *> seen;
        for (CTubeContour *contour : Targets())
            if (seen.insert(contour).second)
                contours.push_back(contour);
        Prepare(contours);
        for (CTubeContour *contour : contours) {
            m_before.emplace_back(contour, Read(*contour));
            Apply(*contour);
            m_after.emplace_back(contour, Read(*contour));
        }
        Refresh();
        m_lengthAfter = TubeLength();
        ShowTubeLength(m_lengthBefore);
        m_pending = 0;
    }
    void Undo() override { WriteBack(m_before, m_lengthBefore); }
    void Redo() override { WriteBack(m_after, m_lengthAfter); }

    const ValueList &Before() const { return m_before; }
    const ValueList &After() const { return m_after; }

protected:
    CContourValueCmd(CGraph3DWidget *p_view, const Value &p_value)
        : CContourAttributeCmd(p_view), m_value(p_value)
    {
    }

    virtual std::vector<CTubeContour *> Targets() { return SelectedContours(); }
    virtual Value Read(const CTubeContour &p_contour) const = 0;
    // Work done for all the contours before the first one changes.
    virtual void Prepare(const std::vector<CTubeContour *> &p_contours) { (void)p_contours; }
    // Sets the command's value.
    virtual void Apply(CTubeContour &p_contour) { Write(p_contour, m_value); }
    // Sets a kept value.
    virtual void Write(CTubeContour &p_contour, const Value &p_value) = 0;
    virtual void Refresh() { Repaint(); }

    const Value m_value;

private:
    void WriteBack(const ValueList &p_values, double p_length)
    {
        const double shown = TubeLength();
        for (const auto &entry : p_values)
            Write(*entry.first, entry.second);
        Refresh();
        SetTubeLength(p_length);
        ShowTubeLength(shown);
    }

    ValueList m_before;
    ValueList m_after;
    double m_lengthBefore = 0.0;
    double m_lengthAfter = 0.0;
};
